#pragma once

#include "app/scene/screen.h"

/// The place between the screen base and the map editor for the map screen's tunables; the
/// map screen has none of its own.
class MapScreenSettings : public TScreen {};
