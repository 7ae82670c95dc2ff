#pragma once

#include <memory>

#include "level/flying/fly_object.h"
#include "platform/graphics/image.h"

/// The cursor of a cancelled tool flying back to its button, overshooting it a little and
/// fading at the end; the button is ready again when it arrives.
class TFlyModeReverser : public TAdvFlyObject {
 public:
  int PwrId = 0;
  TImagePtr img;

  void OnDraw() override;
  void UpdateObject() override;
  void OnDestroy() override;
};

std::shared_ptr<TFlyModeReverser> CreateFlyModeReverser(const TImagePtr& image, int x1, int y1,
                                                        int x2, int y2, int pwrId, int flyTime);
