/*
 * Throws the drops of a fountain and draws them, both from Draw, so no new drops appear while the
 * object is not drawn. Load makes the package, and without one Draw does nothing.
 */
#include "backgrounds/objects/background_fountain.h"

#include "backgrounds/core/background.h"
#include "effects/recipes/scenery_recipes.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

int TBackgroundFountain::Load() {
  // Five drops per 20 ms, each waiting and living 1550 ms at most, make about 390 at a time, well
  // under 700.
  Package = CreateParticlePackage(700);
  return 0;
}

int TBackgroundFountain::Draw() {
  if (!Package) return 0;
  if (TimerDue(Timex, 20)) {
    for (int k = 0; k < 5; ++k) {
      const float height = static_cast<float>(Rand(20, 28));
      const float radius = static_cast<float>(Rand(40, 64));
      const float drop = static_cast<float>(Rand(20, 30));
      // The delay outlasts the 20 ms interval, so successive batches overlap.
      const int delay = Rand(0, 50);
      const int life = Rand(1000, 1500);
      EmitFountainDrop(Int(Dim->x), Int(Dim->y), height, radius, drop, delay, life, Package.get());
    }
  }
  DrawBackgroundPackage(Package.get());
  return 0;
}

int TBackgroundFountain::OnFree() {
  if (Package) {
    Package->Clear();
    Package->Free();
  }
  Package.reset();
  return 0;
}
