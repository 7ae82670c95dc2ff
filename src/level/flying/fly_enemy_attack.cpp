/*
 * Draws one particle package shared by the class, while the base class moves the flight's own
 * point and ends it. The draw does not use that point.
 */
#include "level/flying/fly_enemy_attack.h"

#include "effects/particles/particle_package.h"

void TFlyEnemyAttack::OnDraw() {
  if (Package) DrawParticles(Package.get());
}

std::shared_ptr<TFlyEnemyAttack> CreateFlyEnemyAttack(int x1, int y1, int x2, int y2, int flyTime) {
  auto flight = std::make_shared<TFlyEnemyAttack>();
  const auto fx = [](int v) { return static_cast<float>(v); };
  flight->SetTrack(fx(x1), fx(y1), fx(x2), fx(y2), (fx(x1) + fx(x2)) / 2, (fx(y1) + fx(y2)) / 2,
                   kNoSecondControl, 0);
  flight->SetLifeTime(flyTime);
  AddFlyObject(flight);
  return flight;
}
