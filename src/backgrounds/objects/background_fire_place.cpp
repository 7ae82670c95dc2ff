/*
 * Emits the flames and smoke of a fire as particles in the fire's own package. LoadData creates
 * the package and reads the ranges, Update emits by fire type each time the timer is due, and Draw
 * paints the package. The three flame sizes share EmitFlame and differ in the look they pass.
 * Smoke uses the same ellipse, directions and route shape, but starts further out and travels
 * further.
 */
#include "backgrounds/objects/background_fire_place.h"

#include "backgrounds/core/background.h"
#include "effects/particles/emitters.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace {

constexpr int kFlameImage = 14;

// A cubic route that runs the straight line from start to end, slow at first.
TRoute FlameRoute(float sx, float sy, int ex, int ey) {
  // The first control point equals the start and the second is the midpoint, so the curve stays
  // straight but gathers speed: on a run of 100 pixels it has covered about 31 at the middle of
  // its parameter.
  const TPixel start{Int(sx), Int(sy)};
  const TPixel middle{Int(sx + (static_cast<float>(ex) - sx) * 0.5f),
                      Int(sy + (static_cast<float>(ey) - sy) * 0.5f)};
  return CubicRoute(start, {ex, ey}, start, middle);
}

}  // namespace

int TBackgroundFirePlace::Free() {
  if (Package) Package->Clear();
  Package.reset();
  return 0;
}

int TBackgroundFirePlace::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  Package = CreateParticlePackage(GetBFInt(block, "Particles", 0));
  FireType = GetBFInt(block, "Type", 0);
  EmitTime = GetBFInt(block, "Emission", 0);
  EmitPerOne = GetBFInt(block, "Emission", 1);
  // File values of -20 and 20 become -110 and -70, a fan centred on straight up.
  EmitDir = {GetBfFloat(block, "EmissionDir", 0) - 90, GetBfFloat(block, "EmissionDir", 1) - 90};
  EmitDist = {GetBfFloat(block, "EmissionDistance", 0), GetBfFloat(block, "EmissionDistance", 1)};
  return 0;
}

int TBackgroundFirePlace::Draw() {
  DrawBackgroundPackage(Package.get());
  return 0;
}

int TBackgroundFirePlace::Update() {
  if (!TimerDue(CurrTIme, EmitTime)) return 0;
  for (int k = 0; k < EmitPerOne; ++k) {
    // Any type other than 0, 1 or 2 emits nothing, though the timer keeps running.
    if (FireType == 0) {
      Standard_Emit();
    } else if (FireType == 1) {
      Small_Emit();
    } else if (FireType == 2) {
      Tiny_Emit();
    }
  }
  return 0;
}

void TBackgroundFirePlace::EmitFlame(const TFlameLook& look) {
  if (!Package) return;
  const float a = static_cast<float>(Rand(0, 360));
  // Each axis draws its own distance, yet the start stays within the ellipse, because neither
  // distance exceeds its radius.
  const float sx = Dim->x + Cos(a) * static_cast<float>(Rand(0, Int(Dim->w)));
  const float sy = Dim->y + Sin(a) * static_cast<float>(Rand(0, Int(Dim->h)));
  const float dir = static_cast<float>(Rand(Int(EmitDir[0]), Int(EmitDir[1])));
  const float dist = static_cast<float>(Rand(Int(EmitDist[0]), Int(EmitDist[1])));
  const int ex = Int(sx + Cos(dir) * dist);
  const int ey = Int(sy + Sin(dir) * dist);
  // Width and height draw their scales separately, so flames differ in shape as well as in size.
  const float sx1 = Rnd(look.scaleFrom.from, look.scaleFrom.to);
  const float sx2 = Rnd(look.scaleTo.from, look.scaleTo.to);
  const float sy1 = Rnd(look.scaleFrom.from, look.scaleFrom.to);
  const float sy2 = Rnd(look.scaleTo.from, look.scaleTo.to);
  TColourSpan colour{TColour{255, 0, 0}, TColour{255, 155, 50}};
  // The default colour runs from red to orange; the other looks replace it with one random yellow
  // tone for each flame.
  if (!look.redToOrange) {
    const int red = Rand(200, 255), green = Rand(180, 225);
    colour = TColour{red, green, 0};
  }
  const float rot1 = static_cast<float>(Rand(0, 180));
  const float rot2 = static_cast<float>(Rand(0, 180));
  // The random delay spreads the flames over one emission interval: with an EmitTime of 200 they
  // start anywhere from 0 to 200 after the call, so the fire burns evenly and not in bursts.
  TParticle* flame = EmitRouteParticle({.image = kFlameImage,
                                        .route = FlameRoute(sx, sy, ex, ey),
                                        .colour = colour,
                                        .alpha = {0, 1},
                                        .scale = {TSpan{sx1, sx2}, TSpan{sy1, sy2}},
                                        .rotation = {rot1, rot2},
                                        .delay = Rand(0, EmitTime),
                                        .life = Rand(look.lifeMin, look.lifeMax),
                                        .package = Package.get()});
  if (flame) flame->isAlphaBack = 1;
}

int TBackgroundFirePlace::Standard_Emit() {
  // Equal life bounds give every standard flame the same life of 1000, while the small and tiny
  // ones vary from 1000 to 1500.
  EmitFlame({{0.35f, 0.5f}, {0.5f, 0.75f}, true, 1000, 1000});
  EmitSmoke();
  return 0;
}

int TBackgroundFirePlace::Small_Emit() {
  EmitFlame({{0.1f, 0.25f}, {0.15f, 0.3f}, false, 1000, 1500});
  return 0;
}

int TBackgroundFirePlace::Tiny_Emit() {
  EmitFlame({{0.05f, 0.1f}, {0.1f, 0.15f}, false, 1000, 1500});
  return 0;
}

int TBackgroundFirePlace::EmitSmoke() {
  if (!Package) return 0;
  const float a = static_cast<float>(Rand(0, 360));
  // Smoke leaves from the outer quarter of the radius: with a width radius of 40 the distance is
  // drawn from 30 to 40, where a flame draws from 0 to 40.
  const float sx = Dim->x + Cos(a) * static_cast<float>(Rand(Int(0.75f * Dim->w), Int(Dim->w)));
  const float sy = Dim->y + Sin(a) * static_cast<float>(Rand(Int(0.75f * Dim->h), Int(Dim->h)));
  const float dir = static_cast<float>(Rand(Int(EmitDir[0]), Int(EmitDir[1])));
  // The range for smoke begins where that for flames ends: with an EmitDist of 50 to 100, flames
  // travel 50 to 100 and smoke 100 to 150, which carries it beyond the tips.
  const float dist = static_cast<float>(Rand(Int(EmitDist[1]), Int(1.5f * EmitDist[1])));
  const int ex = Int(sx + Cos(dir) * dist);
  const int ey = Int(sy + Sin(dir) * dist);
  const int image = Rand(8, 9);
  const float from = Rnd(0.5f, 0.75f);
  const float to = static_cast<float>(Rand(0, 1));
  const float rot1 = static_cast<float>(Rand(0, 180));
  const float rot2 = static_cast<float>(Rand(0, 180));
  // Black adds nothing under light blending, so the puff needs the alpha blend to darken what lies
  // behind it.
  TParticle* puff = EmitRouteParticle({.image = image,
                                       .route = FlameRoute(sx, sy, ex, ey),
                                       .colour = TColour{0, 0, 0},
                                       .alpha = {0, 0.5f},
                                       .scale = {from, to},
                                       .rotation = {rot1, rot2},
                                       .blend = kParticleAlpha,
                                       .delay = Rand(0, EmitTime),
                                       .life = 1500,
                                       .package = Package.get()});
  if (puff) puff->isAlphaBack = 1;
  return 0;
}
