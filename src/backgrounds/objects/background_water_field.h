#pragma once

#include "backgrounds/core/background_object.h"
#include "effects/particles/particle_package.h"

/// Glints twinkling at random points of a rectangle of water (`Dim`): "Emission" count of
/// them every so many milliseconds, each waiting up to that interval, from a package of its
/// own.
class TBackgroundWaterField : public TBackgroundObject {
 public:
  TParticlePackagePtr Package;
  int EmitPerOne = 0;
  int EmitTime = 0;
  int CurrTIme = 0;  // sic: the time of the next emission

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;
};
