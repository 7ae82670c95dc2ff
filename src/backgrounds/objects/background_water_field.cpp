/*
 * Emits sparkles over a rectangle of water and draws their package. LoadData makes the package,
 * and without it Update does nothing and leaves the timer alone.
 */
#include "backgrounds/objects/background_water_field.h"

#include "backgrounds/core/background.h"
#include "effects/recipes/scenery_recipes.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

int TBackgroundWaterField::Free() {
  if (Package) Package->Clear();
  Package.reset();
  return 0;
}

int TBackgroundWaterField::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  Package = CreateParticlePackage(GetBFInt(block, "Particles", 0));
  EmitTime = GetBFInt(block, "Emission", 0);
  EmitPerOne = GetBFInt(block, "Emission", 1);
  return 0;
}

int TBackgroundWaterField::Draw() {
  DrawBackgroundPackage(Package.get());
  return 0;
}

int TBackgroundWaterField::Update() {
  if (!Package || !TimerDue(CurrTIme, EmitTime)) return 0;
  for (int k = 0; k < EmitPerOne; ++k) {
    const int x = Rand(Int(Dim->x), Int(Dim->x + Dim->w));
    const int y = Rand(Int(Dim->y), Int(Dim->y + Dim->h));
    // A batch is spread over one whole interval, so the sparkles do not all light up together.
    const int delay = Rand(0, EmitTime);
    EmitWaterSparkle(x, y, delay, Rand(500, 1000), Package.get());
  }
  return 0;
}
