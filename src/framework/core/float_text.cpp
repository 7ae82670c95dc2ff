#include "framework/core/float_text.h"

String FloatText(float value) {
  String text = String::FromFloat(value);
  // Nine digits before the point already make the nine significant digits: nothing follows it.
  const int digitsStart = text.StartsWith("-") ? 1 : 0;
  if (text.Length() == digitsStart + 11 && text.EndsWith(".0")) {
    bool digits = true;
    for (int i = digitsStart; i < digitsStart + 9; ++i) {
      digits = digits && text[i] >= u'0' && text[i] <= u'9';
    }
    if (digits) text = text.Left(text.Length() - 1);
  }
  return text;
}
