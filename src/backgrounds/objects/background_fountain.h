#pragma once

#include "backgrounds/core/background_object.h"
#include "effects/particles/particle_package.h"

/// A fountain: every 20 ms it throws five water drops from its nozzle (`Dim`) that arc up and
/// land around it, from a particle package of its own.
class TBackgroundFountain : public TBackgroundObject {
 public:
  TParticlePackagePtr Package;
  int Timex = 0;

  int Load() override;
  int Draw() override;
  int OnFree() override;
};
