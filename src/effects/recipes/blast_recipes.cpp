/*
 * Turns single calls into whole bursts of particles: rays, fireballs, grey smoke and stars. The
 * public recipes mostly choose numbers, while the helpers in the unnamed namespace draw random
 * values, build one particle at a time and hand it to an emitter. Smoke uses one helper in both
 * directions, thrown outward for the blasts and pulled back to the centre for the implosion. A
 * recipe emits everything within its call and uses delays to spread the burst over time.
 */
#include "effects/recipes/blast_recipes.h"

#include "effects/recipes/explosion_recipes.h"
#include "effects/recipes/recipe_support.h"

using recipe::EmitFireballRing;
using recipe::FireEnd;
using recipe::Ray;
using recipe::RaysOf;
using recipe::TFireballRing;

namespace {

constexpr int kRayImage = 7;
constexpr int kStarImage = 13;

void EmitSingleRay(int x, int y, float radius, int delay, int life, int r, int g, int b,
                   float stretch, bool cyan, TParticlePackage* package) {
  const float theta = static_cast<float>(Rand(0, 360));
  TColour end;
  if (cyan) {
    const int green = recipe::Channel(recipe::Near(240, 15));
    const int blue = recipe::Channel(recipe::Near(240, 15));
    end = {0, green, blue};
  } else {
    end = FireEnd();
  }
  TOrbitParticle ray = Ray(kRayImage, x, y, theta, {0, radius});
  ray.colour = {TColour{r, g, b}, end};
  ray.scale = {TSpan{0.5f, 1}, TSpan{0.25f * stretch, 6 * stretch}};
  ray.delay = delay;
  ray.life = life;
  ray.package = package;
  EmitOrbitParticle(std::move(ray));
}

void EmitImplosion(int x, int y, int r, int g, int b, float reach, TSpan stretch,
                   TParticlePackage* package) {
  const int rays = RaysOf(5);
  for (int i = 0; i < rays; ++i) {
    const float theta = 5.0f * static_cast<float>(i);
    // The distance runs inward from reach to 0. Reach is at most 1 in the calls below, so the rays
    // hardly travel, and the inward pull comes from the falling scale.
    TOrbitParticle ray = Ray(kRayImage, x, y, theta, {reach, 0});
    ray.colour = {TColour{r, g, b}, FireEnd()};
    ray.alpha = {0, 1};
    ray.scale = {TSpan{1, 0.5f}, stretch};
    ray.delay = Rand(0, 2000 / 3);
    ray.life = 2000;
    ray.package = package;
    EmitOrbitParticle(std::move(ray));
  }
}

// A grey puff through the one-colour emitter; the colour key lives on the stack. Its picture,
// its grey and its turn are picked in this order.
TParticle* EmitGreyPuff(TPixel start, TPixel end, float a1, float a2, float s1, float s2, int delay,
                        int life, TParticlePackage* package) {
  const int image = Rand(8, 9);
  const int grey = Rand(150, 200);
  const float spin = static_cast<float>(90 * Rand(-2, 2));
  TRGB colour;
  colour.SetData(grey, grey, grey, 1, 1);
  // The end is passed again as the control point, so a puff leaves fast and slows as it arrives.
  return EmitRouteParticleRGB(image, start.x, start.y, end.x, end.y, end.x, end.y, colour, a1, a2,
                              s1, s2, 0, spin, kParticleAlpha, delay, life, package);
}

// A point at angle a, rx across and ry up or down from (x, y).
TPixel SmokeReach(int x, int y) {
  // Two separate radii share one angle, so points stay inside an ellipse reaching 320 to each side
  // and 400 up and down, thickest near the centre.
  const float rx = static_cast<float>(Rand(0, 320));
  const float ry = static_cast<float>(Rand(0, 400));
  const float a = static_cast<float>(Rand(0, 359));
  return {Int(x + Cos(a) * rx), Int(y + Sin(a) * ry)};
}

void EmitSmoke(int x, int y, int delayStep, int life, TParticlePackage* package) {
  for (int i = 0; i <= 160; ++i) {
    const TPixel end = SmokeReach(x, y);
    EmitGreyPuff({x, y}, end, 1, 0, 0.5f, 3, delayStep * i, life, package);
  }
}

}  // namespace

void EmitExplosionRay(int x, int y, float radius, int delay, int life, int r, int g, int b,
                      float stretch, TParticlePackage* package) {
  EmitSingleRay(x, y, radius, delay, life, r, g, b, stretch, false, package);
}

void EmitCyanExplosionRay(int x, int y, float radius, int delay, int life, int r, int g, int b,
                          float stretch, TParticlePackage* package) {
  EmitSingleRay(x, y, radius, delay, life, r, g, b, stretch, true, package);
}

void EmitRayFan(int x, int y, float direction, float scale, int life, TParticlePackage* package) {
  // The first ray lies 35 degrees before the direction and the eighth on it: direction 90 gives
  // first = 50 and rays at 55, 60 and on up to 90.
  const int first = Int(direction - 40);
  for (int i = 1; i <= 8; ++i) {
    const float theta = static_cast<float>(first + 5 * i);
    const TPixel end{Int(x + Cos(theta) * 64 * scale), Int(y + Sin(theta) * 64 * scale)};
    const int tone = Rand(220, 250);
    // With the control point on the end, these rays shoot out and slow down; the ring below has it
    // on the start and speeds up instead.
    EmitRouteParticle(
        {.image = kRayImage,
         .route = QuadraticRoute({x, y}, end, end),
         .colour = {TColour{tone, Int(0.7f * tone), Int(0.5f * tone)}, TColour{tone, tone, tone}},
         .alpha = {0.2f, 0},
         .scale = {TSpan{scale, 1.2f * scale}, TSpan{2 * scale, 2.4f * scale}},
         .rotation = {theta - 90, theta - 90},
         .life = life,
         .package = package});
  }
  for (int j = 1; j <= 30; ++j) {
    const float theta = static_cast<float>(12 * j);
    const TPixel end{Int(x + Cos(theta) * 24 * scale), Int(y + Sin(theta) * 24 * scale)};
    EmitRouteParticle({.image = kRayImage,
                       .route = QuadraticRoute({x, y}, end, {x, y}),
                       .colour = TColour{250, 240, 170},
                       .alpha = {0.02f, 0},
                       .scale = {TSpan{2 * scale, scale}, TSpan{4 * scale, 2 * scale}},
                       .rotation = {theta - 90, theta - 90},
                       .life = Int(1.2f * static_cast<float>(life)),
                       .package = package});
  }
}

void EmitImplosionRing(int x, int y, int r, int g, int b, TParticlePackage* package) {
  EmitImplosion(x, y, r, g, b, 1, {6, 0.25f}, package);
}

void EmitImplosionRingThin(int x, int y, int r, int g, int b, TParticlePackage* package) {
  EmitImplosion(x, y, r, g, b, 0.3f, {1.2f, 0.05f}, package);
}

void EmitFireballRingsLarge(int x, int y, float radius, int delay, int life, int count,
                            TParticlePackage* package) {
  // A count of 0 would divide by zero in the angle steps below.
  if (count <= 0) return;
  const float n = static_cast<float>(count);
  // Unlike the smaller version, the yellow ring stays nearer the centre, from a third to half of
  // the radius: 100 to 150 for a radius of 300, where the other two run from 150 to 300.
  const TFireballRing rings[] = {
      {count,
       360 / n,
       {250, 100, 0},
       {250, 100, 0},
       Int(radius / 2),
       Int(radius),
       {0.25f, 1.5f},
       -1},
      {count / 2,
       360 / (n / 2),
       {250, 20, 20},
       {250, 20, 20},
       Int(radius / 2),
       Int(radius),
       {0.25f, 1},
       250},
      {count / 3,
       360 / (n / 3),
       {250, 250, 0},
       {220, 220, 0},
       Int(radius / 3),
       Int(radius / 2),
       {0.5f, 1.2f},
       500},
  };
  for (const auto& ring : rings) EmitFireballRing(ring, x, y, delay, life, package);
}

void EmitSmokeExplosion(int x, int y, TParticlePackage* package) {
  EmitFireballRings(x, y, 250, 0, 1000, 180, package);
  EmitFireballRings(x, y, 200, 250, 1000, 180, package);
  EmitFireballRings(x, y, 150, 500, 1000, 180, package);
  EmitSmoke(x, y, 5, 6000, package);
}

void EmitSmokeExplosionShort(int x, int y, TParticlePackage* package) {
  EmitFireballRings(x, y, 250, 0, 1000, 180, package);
  // Here 180 is the angle step, not a count as in the calls around it, so this ring has two rays,
  // at 0 and 180 degrees.
  EmitExplosionRingStaggered(x, y, 200, 100, 1000, 180, 250, 200, 100, 2, package);
  EmitFireballRings(x, y, 150, 200, 1000, 180, package);
  EmitSmoke(x, y, 3, 4000, package);
}

void EmitSmokeImplosion(int x, int y, TParticlePackage* package) {
  for (int i = 0; i <= 80; ++i) {
    const TPixel start = SmokeReach(x, y);
    TParticle* puff = EmitGreyPuff(start, {x, y}, 0, 0.5f, 3, 0.5f, 5 * i, 4000, package);
    // The emitter can return null, and the flag has no parameter of its own, so it is set
    // afterwards on a puff that exists.
    if (puff) puff->isAlphaBack = 1;
  }
}

void EmitStarShower(int x, int y, TParticlePackage* package) {
  TRGB white;
  white.SetData(255, 255, 255, 1, 1);
  for (int i = 1; i <= 100; ++i) {
    const int endX = x + Rand(-256, 256);
    const int endY = y + Rand(450, 600);
    // The control point sits halfway across and a quarter of the drop above the start. The star
    // climbs far less than that: a drop of 600 puts the control 150 up but the peak only 25 up, a
    // sixth of the way through the curve.
    const int controlX = Int(x + static_cast<float>(endX - x) / 2);
    const int controlY = Int(y - 0.25f * static_cast<float>(endY - y));
    const float spin = static_cast<float>(Rand(-360, 360));
    const int life = 1000 + Rand(0, 2500);
    const int delay = Rand(0, 150);
    // Both blends use the values drawn above, so the two stars of a pair stay exactly on top of
    // each other.
    for (int blend : {kParticleAlpha, kParticleLight}) {
      EmitRouteParticleRGB(kStarImage, x, y, endX, endY, controlX, controlY, white, 1, 0, 1, 1.5f,
                           0, spin, blend, delay, life, package);
    }
  }
}
