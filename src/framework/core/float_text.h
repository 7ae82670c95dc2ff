#pragma once

#include "platform/string.h"

/// A float in the data files' form, C's "%#.9g" of the value widened to double: nine
/// significant digits with the point and trailing zeros kept, and the exponent form below
/// 0.0001 and from 1e9 up (1 is "1.00000000", 100000000 is "100000000."). The platform's
/// formatter gives the nine-digit whole numbers one zero too many ("100000000.0"); this is
/// the form with that mended, for every writer of this layer.
String FloatText(float value);
