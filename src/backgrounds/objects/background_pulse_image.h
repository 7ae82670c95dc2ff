#pragma once

#include "backgrounds/core/background_object.h"
#include "framework/values/pulsar.h"

/// A picture whose alpha pulses between `PulseBase` and `PulseBase` + `PulseAdd`, the pulse
/// swinging linearly at the "Pulse" speed and advancing once a drawn frame.
class TBackgroundPulseImage : public TBackgroundObject {
 public:
  int Flags = -1;
  TImagePtr Image;
  float PulseBase = 0;
  float PulseAdd = 0;
  std::shared_ptr<TPulsar> Pulsar;

  int Free() override;
  int Load() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
};
