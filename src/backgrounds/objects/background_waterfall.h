#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "effects/particles/particle_package.h"

/// Water dropping from points inside the ellipse `Dim` (centre and radii) around the lip of a
/// fall: small drops for "Size" 0, large ones for 1, none for any other size.
class TBackgroundWaterfall : public TBackgroundObject {
 public:
  TParticlePackagePtr Package;
  std::array<float, 2> Dist{0, 0};
  std::array<int, 2> LifeTime{0, 0};
  int EmitTime = 0;
  int EmitCount = 0;
  float Spread = 0;
  int Size = 0;
  int PartTime = 0;

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;

 protected:
  /// Reads the keys that waterfalls and water flows share and makes the package.
  void ReadFallKeys(const TBlockFilePtr& block);
  /// The emission timer: true when a batch is due now.
  bool EmissionDue();
};
