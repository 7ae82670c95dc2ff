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

/// Makes an enemy-attack flight on a straight path from the start to the end.
std::shared_ptr<TFlyEnemyAttack> CreateFlyEnemyAttack(int x1, int y1, int x2, int y2, int flyTime);
