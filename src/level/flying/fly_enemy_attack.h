#pragma once

#include <memory>

#include "level/flying/fly_object.h"

class TParticlePackage;

/// A flight that draws the shared enemy-attack particles; nothing in the game makes one.
class TFlyEnemyAttack : public TFlyObject {
 public:
  static inline std::shared_ptr<TParticlePackage> Package;

  void OnDraw() override;
};
