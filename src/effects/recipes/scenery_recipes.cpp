/*
 * Builds small scenery effects from route particles: paired glows that rise or flash, water drops
 * that arc, fall or sparkle, and plain particles whose look the caller sets in full. Each public
 * function works out a route and a look, then passes them to EmitRouteParticle, the glows through
 * EmitGlowRise or EmitGlowFlash and the water through EmitDrop. The glow functions and
 * EmitCurvedParticle return nothing and set isAlphaBack themselves. The others hand the new
 * particle back unmarked, so the caller can still adjust it, but must be ready for null. Nothing
 * is kept between calls; the package is passed through as given.
 */
#include "effects/recipes/scenery_recipes.h"

#include <cmath>

#include "effects/recipes/recipe_support.h"

namespace {

constexpr int kGlowImage = 12;
constexpr int kDropImage = 3;
constexpr TColour kWhite{255, 255, 255};
constexpr TColour kCyan{0, 255, 255};

// How a rising glow pair looks: the glow's colour, alpha and scale, the core's scale, and
// the ranges of its rise, delay and life (equal ends give a fixed value).
struct TGlowRise {
  TColour glow;
  // The alpha at the end of life: the glow starts at 0 and climbs to this value, while the core
  // climbs to 1.
  float glowAlpha;
  float glowScale;
  float coreScale;
  // Pixels upwards, which means towards smaller y.
  int riseMin, riseMax;
  int delayMin, delayMax;
  int lifeMin, lifeMax;
};

// The values go by position, so a new field must keep this order. Here 24, 24 fixes the rise at 24
// pixels, 0, 1000 lets the delay vary up to a second, and 1000, 1000 fixes the life.
constexpr TGlowRise kYellowRise{{255, 255, 0}, 0.5f, 2, 0.5f, 24, 24, 0, 1000, 1000, 1000};
constexpr TGlowRise kRedRise{{255, 0, 0}, 0.5f, 2, 0.5f, 32, 32, 0, 1000, 1000, 1000};
constexpr TGlowRise kCyanRiseLong{{0, 255, 255}, 0.5f, 2, 0.5f, 256, 512, 1000, 6000, 2500, 3500};
constexpr TGlowRise kCyanRiseShort{{0, 255, 255}, 0.5f, 2, 0.5f, 64, 128, 1000, 6000, 2500, 3500};

// Accepts null, so an emit call that yields no particle can be wrapped directly.
void MarkBack(TParticle* particle) {
  if (particle) particle->isAlphaBack = 1;
}

// The glow and its core share one route, delay and life, so the core stays centred.
void EmitGlowRise(int x, int y, const TGlowRise& look, TParticlePackage* package) {
  // Each range is drawn once for the pair. Drawing again inside the two emit calls would let the
  // core slip out of its glow.
  const int rise = Rand(look.riseMin, look.riseMax);
  const int delay = Rand(look.delayMin, look.delayMax);
  const int life = Rand(look.lifeMin, look.lifeMax);
  // The third point is the control point. Placing it on the start makes the glow set off slowly
  // and gain speed as it climbs, the same shape that FallRoute uses downwards.
  const TRoute route = QuadraticRoute({x, y}, {x, y - rise}, {x, y});
  MarkBack(EmitRouteParticle({.image = kGlowImage,
                              .route = route,
                              .colour = look.glow,
                              .alpha = {0, look.glowAlpha},
                              .scale = {look.glowScale, look.glowScale},
                              .delay = delay,
                              .life = life,
                              .package = package}));
  // The same image again, smaller and white, on the same route. For the yellow rise that is a
  // scale of 0.5 inside a glow of 2.
  MarkBack(EmitRouteParticle({.image = kGlowImage,
                              .route = route,
                              .colour = kWhite,
                              .alpha = {0, 1},
                              .scale = {look.coreScale, look.coreScale},
                              .delay = delay,
                              .life = life,
                              .package = package}));
}

// A glow pair that flashes in place for 300 ms; each particle waits up to 50 ms.
// The point is moved first, then `pickCore` picks the core's colours.
void EmitGlowFlash(int x, int y, TColour glow, TColourSpan (*pickCore)(),
                   TParticlePackage* package) {
  // The range is lopsided: from -2 to 4 the point moves 1 pixel right and down on average. Both
  // particles use the moved point, so they stay concentric.
  const int px = x + Rand(-2, 4);
  const int py = y + Rand(-2, 4);
  const TColourSpan core = pickCore();
  // The two delays are drawn separately, so glow and core can start up to 50 ms apart, unlike the
  // pair in EmitGlowRise.
  MarkBack(EmitRouteParticle({.image = kGlowImage,
                              .route = StillRoute({px, py}),
                              .colour = glow,
                              .alpha = {0, 0.5f},
                              .scale = {1.25f, 1.25f},
                              .delay = Rand(0, 50),
                              .life = 300,
                              .package = package}));
  MarkBack(EmitRouteParticle({.image = kGlowImage,
                              .route = StillRoute({px, py}),
                              .colour = core,
                              .alpha = {0, 1},
                              .scale = {0.5f, 0.5f},
                              .delay = Rand(0, 50),
                              .life = 300,
                              .package = package}));
}

// A position moved by a few pixels. Positions come from float layouts through the saturating
// conversion, so one may stand at the int range's end: the sum is taken in double and
// saturates again instead of wrapping.
int Nudged(int at, int by) {
  // For example, 2147483647 moved by 1 stays 2147483647.
  return Int(static_cast<double>(at) + by);
}

// A water drop: cyan turning white, fading out, additive.
TParticle* EmitDrop(TRoute route, float scaleFrom, float scaleTo, int delay, int life,
                    TParticlePackage* package) {
  // The result goes back unchecked and unmarked, so callers of the drop functions receive null if
  // no particle was made.
  return EmitRouteParticle({.image = kDropImage,
                            .route = route,
                            .colour = {kCyan, kWhite},
                            .alpha = {1, 0},
                            .scale = {scaleFrom, scaleTo},
                            .delay = delay,
                            .life = life,
                            .package = package});
}

// Treats the landing points as a circle seen edge on: only the cosine of the angle is used, so
// drops land to the left and right at one height, landY. With x = 200, a reach of 100 and an angle
// of 60, the drop lands at 250; if it started at 200, its control point lies at 225.
TRoute FountainRoute(int x, int y, float height, float radius, int landY) {
  const int angle = Rand(0, 360);
  // The reach varies by up to 5 pixels either way. With a radius below 5 it can turn negative,
  // which merely mirrors the landing point to the other side of x.
  const float reach = radius + static_cast<float>(Rand(-5, 5));
  const TPixel start{Nudged(x, Rand(-1, 1)), y};
  const int endX = Int(x + std::cos(angle * (3.14159265358979323846 / 180.0)) * reach);
  // The sum is taken in double because two large int positions could overflow before the halving.
  const TPixel control{Int((static_cast<double>(start.x) + endX) / 2),
                       Int(y - height + Rand(-5, 5))};
  return QuadraticRoute(start, {endX, landY}, control);
}

// A drop that leaves slowly and falls faster: its control point is its start.
TRoute FallRoute(TPixel start, TPixel end) {
  return QuadraticRoute(start, end, start);
}

}  // namespace

void EmitYellowGlowRise(int x, int y, TParticlePackage* package) {
  EmitGlowRise(x, y, kYellowRise, package);
}

void EmitRedGlowRise(int x, int y, TParticlePackage* package) {
  EmitGlowRise(x, y, kRedRise, package);
}

void EmitCyanGlowRiseLong(int x, int y, TParticlePackage* package) {
  EmitGlowRise(x, y, kCyanRiseLong, package);
}

void EmitCyanGlowRiseShort(int x, int y, TParticlePackage* package) {
  EmitGlowRise(x, y, kCyanRiseShort, package);
}

void EmitLargeYellowGlowRise(int x, int y, int delay, TParticlePackage* package) {
  // The given delay fills both ends of its range, so the draw returns it unchanged; only the rise
  // and the life vary here.
  EmitGlowRise(x, y, {{255, 255, 0}, 0.5f, 3, 1.5f, 80, 190, delay, delay, 2000, 2500}, package);
}

void EmitMagentaGlowFlash(int x, int y, TParticlePackage* package) {
  EmitGlowFlash(
      x, y, {66, 15, 66},
      []() -> TColourSpan {
        // Rand includes both ends, so five of the six values keep plain magenta. On 0 the two
        // greens are drawn apart: 20 and 120 shift the core from (255, 20, 255) to (255, 120,
        // 255).
        if (Rand(0, 5) != 0) return TColour{255, 0, 255};
        const int startGreen = Rand(0, 150);
        const int endGreen = Rand(0, 150);
        return {{255, startGreen, 255}, {255, endGreen, 255}};
      },
      package);
}

void EmitCyanGlowFlash(int x, int y, TParticlePackage* package) {
  EmitGlowFlash(
      x, y, {0, 150, 150},
      []() -> TColourSpan {
        if (Rand(0, 5) != 0) return kCyan;
        // One draw serves green and blue, so the core varies in brightness but not in hue: 220
        // gives (0, 220, 220) from start to end.
        const int c = Rand(200, 255);
        return TColour{0, c, c};
      },
      package);
}

TParticle* EmitFountainDrop(int x, int y, float height, float radius, float drop, int delay,
                            int life, TParticlePackage* package) {
  // The drop is added to y, so a positive value lands the water below its source; EmitFountainArc
  // lands it level with the source instead.
  return EmitDrop(FountainRoute(x, y, height, radius, Int(y + drop)), 0.25f, 0.35f, delay, life,
                  package);
}

TParticle* EmitFountainArc(int x, int y, float height, float radius, int delay, int life,
                           TParticlePackage* package) {
  return EmitDrop(FountainRoute(x, y, height, radius, y), 0.25f, 0.35f, delay, life, package);
}

TParticle* EmitFallingDrop(int x, int y, float fall, int delay, int life,
                           TParticlePackage* package) {
  const TPixel start{Nudged(x, Rand(-1, 1)), y};
  // The end reuses the nudged start.x, not x, which keeps the fall vertical.
  return EmitDrop(FallRoute(start, {start.x, Int(y + fall)}), 0.25f, 0.35f, delay, life, package);
}

TParticle* EmitWaterfallDropSmall(int x, int y, float endX, float fall, int delay, int life,
                                  TParticlePackage* package) {
  const TPixel start{Nudged(x, Rand(-1, 1)), y};
  // endX is an absolute position while fall is a distance from y. Only the start is nudged, so
  // drops leave from a band 3 pixels wide and meet at one point.
  return EmitDrop(FallRoute(start, {Int(endX), Int(y + fall)}), 0.25f, 0.35f, delay, life, package);
}

TParticle* EmitWaterfallDropLarge(int x, int y, float endX, float fall, int delay, int life,
                                  TParticlePackage* package) {
  const TPixel start{Nudged(x, Rand(-1, 1)), y};
  // The same path as the small drop, but the scale runs from 0.5 to 1 instead of 0.25 to 0.35.
  return EmitDrop(FallRoute(start, {Int(endX), Int(y + fall)}), 0.5f, 1, delay, life, package);
}

TParticle* EmitMapWaterfallDropSmall(int x, int y, int x2, int y2, int mx1, int my1, int mx2,
                                     int my2, int delay, int life, TParticlePackage* package) {
  const TPixel start{Nudged(x, Rand(-1, 1)), y};
  // CubicRoute takes the end before the two control points, unlike the order in which a curve is
  // travelled. The end and control points are used exactly as given; only the start is nudged.
  return EmitDrop(CubicRoute(start, {x2, y2}, {mx1, my1}, {mx2, my2}), 0.25f, 0.35f, delay, life,
                  package);
}

TParticle* EmitMapWaterfallDropLarge(int x, int y, int x2, int y2, int mx1, int my1, int mx2,
                                     int my2, int delay, int life, TParticlePackage* package) {
  const TPixel start{Nudged(x, Rand(-1, 1)), y};
  return EmitDrop(CubicRoute(start, {x2, y2}, {mx1, my1}, {mx2, my2}), 0.5f, 1, delay, life,
                  package);
}

TParticle* EmitWaterSparkle(int x, int y, int delay, int life, TParticlePackage* package) {
  // The route stands still, so only the colour, alpha and scale change over the life.
  return EmitDrop(StillRoute({Nudged(x, Rand(-1, 1)), y}), 0.25f, 0.35f, delay, life, package);
}

// Draws nothing at random and passes the numbers on as given: the colour holds throughout, while
// alpha runs from a1 to a2 and scale from s1 to s2.
TParticle* EmitLinearParticle(int n, int x1, int y1, int x2, int y2, int r, int g, int b, float a1,
                              float a2, float s1, float s2, int blend, int delay, int life,
                              TParticlePackage* package) {
  return EmitRouteParticle({.image = n,
                            .route = StraightRoute({x1, y1}, {x2, y2}),
                            .colour = TColour{r, g, b},
                            .alpha = {a1, a2},
                            .scale = {s1, s2},
                            .blend = blend,
                            .delay = delay,
                            .life = life,
                            .package = package});
}

TParticle* EmitStretchedLinearParticle(int n, int x1, int y1, int x2, int y2, int r, int g, int b,
                                       float a1, float a2, float s1, float s2, int blend, int delay,
                                       int life, TParticlePackage* package) {
  // The second scale span is twice the first at both ends, so the proportions hold as the size
  // changes: s1 = 0.5 and s2 = 1 give 0.5 to 1 on one axis and 1 to 2 on the other.
  return EmitRouteParticle({.image = n,
                            .route = StraightRoute({x1, y1}, {x2, y2}),
                            .colour = TColour{r, g, b},
                            .alpha = {a1, a2},
                            .scale = {TSpan{s1, s2}, TSpan{2 * s1, 2 * s2}},
                            .blend = blend,
                            .delay = delay,
                            .life = life,
                            .package = package});
}

void EmitCurvedParticle(int n, int x1, int y1, int x2, int y2, int mx1, int my1, int r, int g,
                        int b, float a1, float a2, float s1, float s2, int blend, int delay,
                        int life, TParticlePackage* package) {
  // Marked here because the function returns nothing, so the caller has no pointer through which
  // to do it. The control point (mx1, my1) goes last, after the end.
  MarkBack(EmitRouteParticle({.image = n,
                              .route = QuadraticRoute({x1, y1}, {x2, y2}, {mx1, my1}),
                              .colour = TColour{r, g, b},
                              .alpha = {a1, a2},
                              .scale = {s1, s2},
                              .blend = blend,
                              .delay = delay,
                              .life = life,
                              .package = package}));
}
