/*
 * Emits drops that run from one ellipse to another, on the package, timer and drawing of the
 * waterfall it derives from. LoadData sets both Package and Target; until then EmissionDue is
 * false, so Update does not reach the empty Target.
 */
#include "backgrounds/objects/background_water_flow.h"

#include "effects/particles/emitters.h"
#include "effects/recipes/scenery_recipes.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

int TBackgroundWaterFlow::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  ReadFallKeys(block);
  const float alpha = GetBfFloat(block, "Alpha", 0);
  // A value of 0 counts as missing and leaves Alpha as it was.
  if (alpha != 0) Alpha = alpha;
  Target = ReadDim(block, "Target");
  Target->x += kCanvasShift;
  return 0;
}

int TBackgroundWaterFlow::Update() {
  if (!EmissionDue()) return 0;
  for (int k = 0; k < EmitCount; ++k) {
    // Start and end are drawn independently, so the paths of the drops may cross.
    const float a1 = static_cast<float>(Rand(0, 360));
    const float a2 = static_cast<float>(Rand(0, 360));
    const float r1 = Rnd(0, 1);
    const float r2 = Rnd(0, 1);
    const float sx = Dim->x + Cos(a1) * Dim->w * r1;
    const float sy = Dim->y + Sin(a1) * Dim->h * r1;
    const float tx = Target->x + Cos(a2) * r2 * Target->w;
    const float ty = Target->y + Sin(a2) * r2 * Target->h;
    const int c = Rand(200, 250);
    float s1 = 0, s2 = 0;
    TColour colour{c, c, c};
    if (Size == 0) {
      s1 = 0.2f;
      s2 = 0.3f;
    } else if (Size == 1) {
      s1 = 0.4f;
      s2 = 0.5f;
    } else if (Size == 2) {
      s1 = 1.5f;
      s2 = 2;
      // One large drop in four loses its red and turns from grey to cyan.
      if (Rand(0, 3) == 0) colour.r = 0;
    } else {
      continue;
    }
    const int delay = Rand(0, EmitTime);
    const int life = Rand(LifeTime[0], LifeTime[1]);
    EmitLinearParticle(3, Int(sx), Int(sy), Int(tx), Int(ty), colour.r, colour.g, colour.b, Alpha,
                       0.25f * Alpha, s1, s2, kParticleLight, delay, life, Package.get());
  }
  return 0;
}
