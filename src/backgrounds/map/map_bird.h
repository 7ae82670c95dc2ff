#pragma once

#include "backgrounds/objects/background_bird.h"

/// A bird of the map's bird route: a bird of a background's route, drawn at an offset.
class TMapBird : public TBackgroundBird {};
