#include "level/flying/fly_enemy_attack.h"

#include "effects/particles/particle_package.h"

void TFlyEnemyAttack::OnDraw() {
  if (Package) DrawParticles(Package.get());
}
