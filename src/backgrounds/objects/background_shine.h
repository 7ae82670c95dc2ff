#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "effects/particles/particle_package.h"

/// Golden glints that swell, turn once and fade at fixed points of the picture ("Point"),
/// "Emission" count of them every so many milliseconds, from a particle package of its own.
/// Without any point it emits nothing.
class TBackgroundShine : public TBackgroundObject {
 public:
  TParticlePackagePtr Package;
  std::array<int, 2> EmitTime{0, 0};
  int EmitCount = 0;
  std::vector<TDimPtr> Points;
  int PartTime = 0;

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;

 protected:
  /// Reads the keys that shines and star fields share.
  void ReadTwinkleKeys(const TBlockFilePtr& block);
  /// The timed emission: true when a batch is due now.
  bool EmissionDue();
};
