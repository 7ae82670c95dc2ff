#pragma once

#include "backgrounds/core/background_object.h"

/// A picture that flashes up every 2.5 to 4 seconds and fades out within a third of a
/// second, always added with light blending.
class TBackgroundLightning : public TBackgroundObject {
 public:
  TImagePtr Image;
  float LightA = 0;
  int WaitTime = 0;

  int Reset() override;
  int Load() override;
  int LoadData(const TBlockFilePtr& /*block*/, const String& /*path*/) override { return 0; }
  int Draw() override;
  int Update() override;
  int OnFree() override;
};
