#pragma once

#include "backgrounds/objects/background_waterfall.h"

/// Drops streaming in straight lines from the ellipse `Dim` to the ellipse `Target` (centres
/// and radii), in one of three sizes, at the alpha "Alpha" (1 when missing or 0).
class TBackgroundWaterFlow : public TBackgroundWaterfall {
 public:
  TDimPtr Target;
  float Alpha = 1;

  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Update() override;
};
