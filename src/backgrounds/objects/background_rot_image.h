#pragma once

#include "backgrounds/core/background_object.h"
#include "framework/values/pulsar.h"

/// A picture that swings about a pivot (`HandleX`, `HandleY`) between `RotationStart` ±
/// `RotationSize` degrees, twice per sweep of its pulsar.
class TBackgroundRotImage : public TBackgroundObject {
 public:
  int Flags = -1;
  TImagePtr Image;
  float RotationStart = 0;
  float RotationSize = 0;
  std::shared_ptr<TPulsar> Pulsar;
  int HandleX = 0;
  int HandleY = 0;

  int Free() override;
  int Load() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override { return 0; }
};
