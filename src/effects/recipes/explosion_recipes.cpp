/*
 * Builds explosions, puffs and sparks by drawing random values, filling in a particle description
 * and passing it to the orbit or the route emitter. The plain ring recipes differ only in a small
 * look record and share one loop; the layered ring starts with such a ring and adds two passes of
 * its own. Fireball rings are laid out as a table and emitted row by row. The four recipes for
 * sparks on a route each work out a path and a glow colour, then share one helper that lays a
 * white spark and its glow on that path.
 */
#include "effects/recipes/explosion_recipes.h"

#include "effects/recipes/recipe_support.h"

using recipe::EmitFireballRing;
using recipe::FireEnd;
using recipe::NearColour;
using recipe::Ray;
using recipe::RaysOf;
using recipe::TFireballRing;

namespace {

constexpr int kRayImage = 7;
constexpr int kSparkImage = 5;
constexpr int kGlowImage = 12;
constexpr TColour kWhite{255, 255, 255};

// How the members of the ring family differ: blend, start alpha and how long each ray may
// wait after the delay (none, a third of the life, the whole life).
enum class RingWait { None, Third, Whole };
struct TRingLook {
  int blend;
  float startAlpha;
  RingWait wait;
};

int RingDelay(const TRingLook& look, int delay, int life) {
  // With delay 100 and life 1000, None gives 100, Third gives 100 to 433 and Whole gives 100 to
  // 1100. Each ray calls this anew, so the waits differ within a ring; None uses up no random
  // number.
  switch (look.wait) {
    case RingWait::Third:
      return delay + Rand(0, life / 3);
    case RingWait::Whole:
      return delay + Rand(0, life);
    case RingWait::None:
      break;
  }
  return delay;
}

void EmitRing(const TRingLook& look, int x, int y, float radius, int delay, int life, float step,
              int r, int g, int b, float stretch, TParticlePackage* package) {
  const int rays = RaysOf(step);
  for (int i = 0; i < rays; ++i) {
    // Multiplying by the index, not adding the step each time, keeps rounding from building up
    // around the circle. A step of 2 gives 180 rays, the last at 358 degrees.
    const float theta = static_cast<float>(i) * step;
    TOrbitParticle ray = Ray(kRayImage, x, y, theta, {0, radius});
    ray.colour = {TColour{r, g, b}, FireEnd()};
    ray.alpha = {look.startAlpha, 0};
    // The second span carries the stretch and grows from a quarter of it to six times it, so a
    // stretch of 2 goes from 0.5 to 12; the first span is the same for all rays.
    ray.scale = {TSpan{0.5f, 1}, TSpan{0.25f * stretch, 6 * stretch}};
    ray.blend = look.blend;
    ray.delay = RingDelay(look, delay, life);
    ray.life = life;
    ray.package = package;
    EmitOrbitParticle(std::move(ray));
  }
}

// The spark and its glow of the route sparks.
void EmitSparkPair(TRoute route, float sparkScale, const TColourSpan& glow, float glowScale,
                   int life, int delay, TParticlePackage* package) {
  // Spark and glow share route, delay and life, which keeps the glow centred on the spark. They
  // are two separate particles, so a nearly full pool can take the spark and drop the glow.
  EmitRouteParticle({.image = kSparkImage,
                     .route = route,
                     .colour = kWhite,
                     .alpha = {0.25f, 0},
                     .scale = {0.5f, sparkScale},
                     .delay = delay,
                     .life = life,
                     .package = package});
  EmitRouteParticle({.image = kGlowImage,
                     .route = route,
                     .colour = glow,
                     .alpha = {1, 0},
                     .scale = {0.5f, glowScale},
                     .delay = delay,
                     .life = life,
                     .package = package});
}

// The orange and the yellow of a fire spark; each channel is drawn in turn.
TColour FireOrange() {
  const int red = Rand(200, 250), green = Rand(130, 170), blue = Rand(35, 60);
  return {red, green, blue};
}

TColour FireYellow() {
  const int red = Rand(200, 250), green = Rand(200, 250);
  return {red, green, 0};
}

// The hover sparks shoot straight out from (x, y) and speed up.
TRoute HoverRoute(int x, int y, int spread) {
  // The two offsets are drawn apart, so the ends fill a square, not a circle: a spread of 40 can
  // reach 56 pixels away at a corner.
  const int endX = x + Rand(-spread, spread);
  const int endY = y + Rand(-spread, spread);
  // A control point on the start makes the distance grow with t squared, a quarter of the way at t
  // = 0.5.
  return QuadraticRoute({x, y}, {endX, endY}, {x, y});
}

}  // namespace

void EmitExplosionRing(int x, int y, float radius, int delay, int life, float step, int r, int g,
                       int b, float stretch, TParticlePackage* package) {
  EmitRing({kParticleLight, 1, RingWait::None}, x, y, radius, delay, life, step, r, g, b, stretch,
           package);
}

void EmitExplosionRingAlpha(int x, int y, float radius, int delay, int life, float step, int r,
                            int g, int b, float stretch, TParticlePackage* package) {
  EmitRing({kParticleAlpha, 0.25f, RingWait::None}, x, y, radius, delay, life, step, r, g, b,
           stretch, package);
}

void EmitExplosionRingStaggered(int x, int y, float radius, int delay, int life, float step, int r,
                                int g, int b, float stretch, TParticlePackage* package) {
  EmitRing({kParticleLight, 1, RingWait::Third}, x, y, radius, delay, life, step, r, g, b, stretch,
           package);
}

void EmitExplosionRingScattered(int x, int y, float radius, int delay, int life, float step, int r,
                                int g, int b, float stretch, TParticlePackage* package) {
  EmitRing({kParticleLight, 1, RingWait::Whole}, x, y, radius, delay, life, step, r, g, b, stretch,
           package);
}

void EmitExplosionRingLayered(int x, int y, float radius, int delay, int life, float step, int r,
                              int g, int b, float stretch, TParticlePackage* package) {
  EmitExplosionRing(x, y, radius, delay, life, step, r, g, b, stretch, package);
  // Twice around the circle, two rays on each angle of the first ring.
  const int second = RaysOf(step / 2);
  // For step 10 this is 72 rays over two turns; with the 36 of the first ring and the 144 puffs
  // below, the call asks for 252 particles.
  for (int i = 0; i < second; ++i) {
    const float theta = static_cast<float>(i) * step;
    TOrbitParticle ray = Ray(kRayImage, x, y, theta, {0, 0.75f * radius});
    const TColour from = NearColour(r, g, b, 50);
    const TColour to = NearColour(r, g, b, 50);
    ray.colour = {from, to};
    ray.scale = {TSpan{0.5f, 1}, TSpan{0.1f * stretch, 5 * stretch}};
    ray.delay = delay + life / 2;
    ray.life = life;
    ray.package = package;
    EmitOrbitParticle(std::move(ray));
  }
  // Four times around, with puffs of two kinds.
  const int third = RaysOf(step / 4);
  for (int i = 0; i < third; ++i) {
    const float theta = static_cast<float>(i) * step;
    TOrbitParticle puff = Ray(Rand(8, 11), x, y, theta, {0, 0.5f * radius});
    puff.rotation = {0, static_cast<float>(360 + Rand(-90, 90))};
    // An even chance picks a fiery puff or one that keeps near the given colour. With life 1000
    // the fiery ones wait 333 and live 1500, outlasting the rest; the others wait a fixed 500 that
    // does not follow life.
    if (Rand(0, 1) == 1) {
      puff.colour = {TColour{r, g, b}, FireEnd()};
      puff.scale = {TSpan{0.5f, 1}, TSpan{0.1f * stretch, 4 * stretch}};
      puff.delay = delay + life / 3;
      puff.life = life + life / 2;
    } else {
      const TColour from = NearColour(r, g, b, 50);
      const TColour to = NearColour(r, g, b, 50);
      puff.colour = {from, to};
      puff.scale = {TSpan{0.5f, 1}, TSpan{0.1f * stretch, 2 * stretch}};
      puff.delay = delay + 500;
      puff.life = life;
    }
    puff.package = package;
    EmitOrbitParticle(std::move(puff));
  }
}

void EmitFireballRings(int x, int y, float radius, int delay, int life, int count,
                       TParticlePackage* package) {
  if (count <= 0) return;
  const float n = static_cast<float>(count);
  const int near = Int(radius / 2), far = Int(radius);
  // The steps come from the fractional count and the number of fireballs from whole division:
  // count 10 gives 10 at 36 degrees, 5 at 72 and 3 at 108, the last row leaving a gap of 144.
  const TFireballRing rings[] = {
      {count, 360 / (n / 1), {250, 130, 20}, {250, 130, 20}, near, far, {0.1f, 0.75f}, -1},
      {count / 2, 360 / (n / 2), {250, 20, 20}, {250, 20, 20}, near, far, {0.1f, 0.75f}, 250},
      {count / 3, 360 / (n / 3), {220, 220, 0}, {220, 220, 0}, near, far, {0.1f, 1}, 500},
  };
  for (const auto& ring : rings) EmitFireballRing(ring, x, y, delay, life, package);
}

void EmitFireSpark(float x, float y, float size, float angle, float distance, int delay, int life,
                   TParticlePackage* package) {
  // Half the sparks start red, three in ten orange and two in ten yellow. Only the chosen branch
  // draws its colour.
  const int startKind = Rand(1, 10);
  const TColour from = startKind <= 5   ? TColour{Rand(180, 220), 0, 0}
                       : startKind <= 8 ? FireOrange()
                                        : FireYellow();
  const int endKind = Rand(1, 3);
  const TColour to = endKind == 1   ? FireOrange()
                     : endKind == 2 ? FireYellow()
                                    : TColour{Rand(150, 250), 0, 0};
  const int oy = Int(y + 0.2f * static_cast<float>(Rand(Int(-size), Int(size))));
  const int ox = Int(x + 0.2f * static_cast<float>(Rand(Int(-size), Int(size))));
  const float k = Rnd(0.5f, 1);
  const int image = Rand(9, 10);
  const float rot1 = static_cast<float>(Rand(-90, 90));
  // A full turn added to the end angle means the picture turns at least 180 and at most 540
  // degrees.
  const float rot2 = static_cast<float>(Rand(-90, 90) + 360);
  // Width stays 0 and the angle is the same at both ends, so only the height moves the spark:
  // angle -90 with distance 100 carries it 100 pixels up.
  EmitOrbitParticle({.image = image,
                     .centre = {ox, oy},
                     .width = {0, 0},
                     .height = {0, distance},
                     .angleX = {angle, angle},
                     .angleY = {angle, angle},
                     .colour = {from, to},
                     .alpha = {1, 0},
                     .scale = {0.5f, k * size},
                     .rotation = {rot1, rot2},
                     .delay = delay,
                     .life = life,
                     .package = package});
}

void EmitMagentaPuff(float x, float y, float scale, int delay, int life,
                     TParticlePackage* package) {
  const int image = Rand(0, 1) == 1 ? 11 : 8;
  const float rot1 = static_cast<float>(Rand(-90, 90));
  const float rot2 = static_cast<float>(Rand(-90, 90) + 360);
  EmitOrbitParticle({.image = image,
                     .centre = {Int(x), Int(y)},
                     .colour = {TColour{255, 0, 255}, TColour{0, 255, 255}},
                     .alpha = {1, 0},
                     .scale = {0, scale},
                     .rotation = {rot1, rot2},
                     .delay = delay,
                     .life = life,
                     .package = package});
}

void EmitGreenPuff(float x, float y, float scale, int delay, int life, TParticlePackage* package) {
  const int image = Rand(0, 1) == 1 ? 9 : 8;
  const TColourSpan colour = Rand(0, 1) == 0 ? TColourSpan{{0, 255, 0}, {0, 150, 0}}
                                             : TColourSpan{{0, 100, 0}, {150, 255, 150}};
  const float rot1 = static_cast<float>(Rand(-90, 90));
  float rot2 = static_cast<float>(Rand(-90, 90) + 360);
  // Half the puffs have their end angle drawn again and set a full turn back, which makes them
  // spin the other way. The first draw is used up in both cases.
  if (Rand(0, 1) == 1) rot2 = static_cast<float>(Rand(-90, 90) - 360);
  EmitOrbitParticle({.image = image,
                     .centre = {Int(x), Int(y)},
                     .colour = colour,
                     .alpha = {0.25f, 0},
                     .scale = {0, scale},
                     .rotation = {rot1, rot2},
                     .delay = delay,
                     .life = life,
                     .package = package});
}

void EmitRisingGlint(int x, int y, int life, int r, int g, int b, int rise, int delay,
                     TParticlePackage* package) {
  const int image = Rand(0, 1);
  // Whole division sets the lower limit: rise 40 gives 20 to 40 pixels, rise 5 gives 2 to 5.
  const int top = y - Rand(rise / 2, rise);
  EmitRouteParticle({.image = image,
                     .route = QuadraticRoute({x, y}, {x, top}, {x, y}),
                     .colour = NearColour(r, g, b, 15),
                     .alpha = {1, 0},
                     .scale = {0, 1},
                     .delay = delay,
                     .life = life,
                     .package = package});
}

void EmitDustPuff(int x, int y, TParticlePackage* package) {
  const int sx = x + Rand(-12, 12);
  const int sy = y + Rand(-12, 12);
  const float throwLength = static_cast<float>(Rand(24, 32));
  const float direction = static_cast<float>(Rand(0, 360));
  const TPixel end{Int(sx + Cos(direction) * throwLength), Int(sy + Sin(direction) * throwLength)};
  const int image = Rand(9, 10);
  const float spin = static_cast<float>(Rand(0, 720) - 360);
  EmitRouteParticle({.image = image,
                     .route = QuadraticRoute({sx, sy}, end, {sx, sy}),
                     .colour = {TColour{230, 230, 230}, TColour{250, 250, 250}},
                     .alpha = {1, 0},
                     .scale = {0.2f, 1},
                     .rotation = {0, spin},
                     .blend = kParticleAlpha,
                     .delay = Rand(0, 100),
                     .life = 500,
                     .package = package});
}

// The four recipes from here on take the same parameters, so one can stand in for another; a new
// colour has to be set inside the recipe, not by the caller.
void EmitChipBurstSpark(int x, int y, int /*r*/, int /*g*/, int /*b*/, int spread, int life,
                        int delay, TParticlePackage* package) {
  const int glowRed = Rand(230, 255), glowGreen = Rand(230, 255), glowBlue = Rand(0, 50);
  int endX = x + Rand(-spread, spread);
  // A second push of half to a whole spread goes to a random side. It can cancel the first: with
  // spread 40, -30 followed by +30 lands right under x, while the farthest end is 80 away.
  if (Rand(0, 1) == 1) {
    endX += Rand(spread / 2, spread);
  } else {
    endX -= Rand(spread / 2, spread);
  }
  const int endY = y + Rand(32, 48);
  // The hop stays well below the control point: a control 20 pixels up with a fall of 40 gives a
  // peak 5 pixels up, a quarter of the way along the curve.
  const TPixel control{Int(x + 0.33f * static_cast<float>(endX - x)), y - Rand(16, 24)};
  EmitSparkPair(QuadraticRoute({x, y}, {endX, endY}, control), 1,
                {TColour{glowRed, glowGreen, glowBlue}, TColour{255, 255, 0}}, 2, life, delay,
                package);
}

void EmitHammerSpark(int x, int y, int /*r*/, int /*g*/, int /*b*/, int spread, int life, int delay,
                     TParticlePackage* package) {
  const TRoute route = HoverRoute(x, y, spread);
  const TColour from{Rand(230, 255), 0, 0};
  EmitSparkPair(route, 1, {from, TColour{255, 255, 0}}, 2, life, delay, package);
}

void EmitPotionSpark(int x, int y, int /*r*/, int /*g*/, int /*b*/, int spread, int life, int delay,
                     TParticlePackage* package) {
  const TRoute route = HoverRoute(x, y, spread);
  const TColour from{0, Rand(200, 255), 0};
  const int red = Rand(200, 255), green = Rand(200, 255);
  EmitSparkPair(route, 1, {from, TColour{red, green, 0}}, 2, life, delay, package);
}

void EmitBookSpark(int x, int y, int /*r*/, int /*g*/, int /*b*/, int spread, int life, int delay,
                   TParticlePackage* package) {
  const TRoute route = HoverRoute(x, y, spread);
  const int red = Rand(225, 255), blue = Rand(225, 255);
  const int green = Rand(225, 255), blue2 = Rand(225, 255);
  // Larger than the other three: the white spark ends at scale 2 and the glow at 3, where they use
  // 1 and 2.
  EmitSparkPair(route, 2, {TColour{red, 0, blue}, TColour{0, green, blue2}}, 3, life, delay,
                package);
}
