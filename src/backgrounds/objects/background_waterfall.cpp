/*
 * Emits falling drops from an ellipse and draws their package. ReadFallKeys reads the settings and
 * makes the package; EmissionDue guards it and runs the timer. Both are shared with the water
 * flow, which has its own Update.
 */
#include "backgrounds/objects/background_waterfall.h"

#include "backgrounds/core/background.h"
#include "effects/recipes/scenery_recipes.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

void TBackgroundWaterfall::ReadFallKeys(const TBlockFilePtr& block) {
  Package = CreateParticlePackage(GetBFInt(block, "Particles", 0));
  EmitTime = GetBFInt(block, "Emission", 0);
  EmitCount = GetBFInt(block, "Emission", 1);
  Dist = {GetBfFloat(block, "Distance", 0), GetBfFloat(block, "Distance", 1)};
  Spread = GetBfFloat(block, "Spread", 0);
  LifeTime = {GetBFInt(block, "LifeTime", 0), GetBFInt(block, "LifeTime", 1)};
  Size = GetBFInt(block, "Size", 0);
}

bool TBackgroundWaterfall::EmissionDue() {
  // The package is tested first, so PartTime does not move while there is none.
  return Package && TimerDue(PartTime, EmitTime);
}

int TBackgroundWaterfall::Free() {
  if (Package) Package->Free();
  Package.reset();
  return 0;
}

int TBackgroundWaterfall::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  ReadFallKeys(block);
  return 0;
}

int TBackgroundWaterfall::Draw() {
  DrawBackgroundPackage(Package.get());
  return 0;
}

int TBackgroundWaterfall::Update() {
  if (!EmissionDue()) return 0;
  for (int k = 0; k < EmitCount; ++k) {
    const float a = static_cast<float>(Rand(0, 360));
    const float r = Rnd(0, 1);
    // An angle and a share of the radius give the point: with Dim->x at 300, Dim->w at 40, an
    // angle of 0 and a share of 0.5, sx is 320. An even share crowds the drops towards the centre,
    // as half of them land in the inner quarter of the area.
    const float sx = Dim->x + Cos(a) * Dim->w * r;
    const float sy = Dim->y + Sin(a) * Dim->h * r;
    const float endX = sx + Rnd(-Spread, Spread);
    const float fall = static_cast<float>(Rand(Int(Dist[0]), Int(Dist[1])));
    const int delay = Rand(0, EmitTime);
    const int life = Rand(LifeTime[0], LifeTime[1]);
    if (Size == 0) {
      EmitWaterfallDropSmall(Int(sx), Int(sy), endX, fall, delay, life, Package.get());
    } else if (Size == 1) {
      EmitWaterfallDropLarge(Int(sx), Int(sy), endX, fall, delay, life, Package.get());
    }
  }
  return 0;
}
