#pragma once

#include <memory>

#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"

class TAppObj;

/// The strip under the captions of the story screens and of the raid window, and the skip
/// button that stands on it.
struct TStoryBar {
  std::shared_ptr<TUIImage> strip;
  std::shared_ptr<TUILightButton> skip;
};

/// Makes the half-clear strip across the whole width of the screen's foot and then the skip
/// button on it, as children of `parent`, so that a caption made after them is drawn over
/// the strip.
TStoryBar CreateStoryBar(TAppObj* parent);
