/*
 * Draws flames, smoke, dust, soot and trails of puffs as particles that follow a route. Most
 * recipes pick a random start, end and control points, wrap them in a route and pass it to the
 * route emitter with colour, scale, turn and delay. The four smoke recipes feed one shared loop
 * with a look record, the dust and soot recipes share a drifting curve, and the three puff trails
 * hand their own curve function to one template that walks along it. The twinkle works in two
 * stages, its second particle waiting inside the first.
 */
#include "effects/recipes/flame_recipes.h"

#include <cmath>

#include "effects/recipes/recipe_support.h"

using recipe::Near;

namespace {

constexpr int kSparkImage = 5;
constexpr int kFlameImage = 9;

// The values a flame draws once: its route and its colours.
struct TFlameShape {
  TRoute route;
  TColourSpan colour;
};

// Builds a route that sways to one side and back while it rises. For y = 300 and scale 1 the top
// is 236, the first control is level with the start and the second at 284, so the flame starts
// slowly and gathers speed.
TFlameShape FlameShape(int x, int y, float scale) {
  const float off = Rnd(-32, 32) * scale;
  const float topY = static_cast<float>(y) - 64 * scale;
  const TPixel end{x, Int(topY)};
  int control1X, control2X;
  // The controls go to opposite sides of x, which gives the S shape; the coin decides how off is
  // shared out between them.
  if (Rand(0, 1) == 1) {
    control1X = Int(x + off);
    control2X = Int(x - off);
  } else {
    control1X = Int(x - off);
    control2X = Int(x + off);
  }
  const int control2Y = Int(y + 0.25f * (topY - static_cast<float>(y)));
  const TColour from{Rand(200, 255), 0, 0};
  const int red = Rand(200, 255), green = Rand(100, 150);
  return {CubicRoute({x, y}, end, {control1X, y}, {control2X, control2Y}),
          {from, TColour{red, green, 0}}};
}

// The rising smoke: the members differ in colour, scale, blend and how far they drift.
enum class SmokeDrift { Local, FarLeft };
// What sets one kind of smoke apart. A tone is drawn from greyMin to greyMax and fills all three
// channels, or only the green one when green is set; drift picks both the end and the shape of the
// path.
struct TSmokeLook {
  int greyMin, greyMax;
  bool green;
  TSpan scale;
  int blend;
  SmokeDrift drift;
};

void EmitRisingSmoke(const TSmokeLook& look, int x, int y, float height, int life, int maxDelay,
                     int count, TParticlePackage* package) {
  for (int i = 1; i <= count; ++i) {
    const int startX = x + Rand(-3, 3);
    const int startY = y + Rand(-3, 3);
    const int endX = look.drift == SmokeDrift::Local ? x + Rand(-15, 15) : x + Rand(-500, -450);
    const int endY = startY - Rand(Int(height), Int(height + 15));
    TPixel control;
    if (look.drift == SmokeDrift::Local) {
      // A control level with the end lets the puff rise fast and ease off at the top.
      control = {x + Rand(-15, 15), endY};
    } else {
      // Halfway up but only 15 percent across: the puff climbs evenly and is carried off later. At
      // t = 0.5 it is halfway up and about a third of the way left.
      control = {Int(startX + 0.15f * static_cast<float>(endX - startX)),
                 Int(startY + 0.5f * static_cast<float>(endY - startY))};
    }
    const int tone = Rand(look.greyMin, look.greyMax);
    const float spin = static_cast<float>(Rand(360, 720));
    const int delay = Rand(0, maxDelay);
    TRGB colour;
    colour.SetData(look.green ? 0 : tone, tone, look.green ? 0 : tone, 1, 1);
    TParticle* puff =
        EmitRouteParticle({.image = Rand(8, 11),
                           .route = QuadraticRoute({startX, startY}, {endX, endY}, control),
                           .colour = TColour{colour.r, colour.g, colour.b},
                           .alpha = {0, 0.25f},
                           .scale = look.scale,
                           .rotation = {0, spin},
                           .blend = look.blend,
                           .delay = delay,
                           .life = life,
                           .package = package});
    if (puff) puff->isAlphaBack = 1;
  }
}

// A particle on a cubic curve from start to end whose controls are drawn as fractions of the
// displacement.
TRoute DriftRoute(TPixel start, TPixel end) {
  // The vertical part runs ahead of the sideways part. A displacement of (100, 200) puts the first
  // control 20 to 35 across and 150 to 200 down, the second 60 to 75 across and 80 to 120 down.
  // Both scale with the displacement, so equal ends leave the particle standing still.
  const float dx = static_cast<float>(end.x - start.x);
  const float dy = static_cast<float>(end.y - start.y);
  const float f1 = Rnd(0.2f, 0.35f), f2 = Rnd(0.75f, 1);
  const float f3 = Rnd(0.6f, 0.75f), f4 = Rnd(0.4f, 0.6f);
  return CubicRoute(start, end, {Int(start.x + f1 * dx), Int(start.y + f2 * dy)},
                    {Int(start.x + f3 * dx), Int(start.y + f4 * dy)});
}

struct TDriftLook {
  int image;
  int grey;
  float size;
  TSpan alpha;
  TSpan rotation;
};

void EmitDrift(TPixel start, TPixel end, const TDriftLook& look, int life, int maxDelay,
               TParticlePackage* package) {
  EmitRouteParticle({.image = look.image,
                     .route = DriftRoute(start, end),
                     .colour = TColour{look.grey, look.grey, look.grey},
                     .alpha = look.alpha,
                     .scale = {look.size, 2 * look.size},
                     .rotation = look.rotation,
                     .blend = kParticleAlpha,
                     .delay = Rand(0, maxDelay),
                     .life = life,
                     .package = package});
}

TSpan SootSpin() {
  const float start = static_cast<float>(Rand(-360, 360));
  return {start, start + static_cast<float>(Rand(-90, 90))};
}

// Lays puff pairs every 15 pixels of the straight distance between the ends, the curve's
// parameter advancing by 15 / dist; ends closer than 15 pixels lay none.
template <typename Curve>
void EmitPuffTrail(TPixel a, TPixel b, const Curve& curve, float scale, float radius,
                   const TColourSpan& colour, int life, TParticlePackage* package) {
  const float dx = static_cast<float>(b.x - a.x), dy = static_cast<float>(b.y - a.y);
  const float dist = std::sqrt(dx * dx + dy * dy);
  // A distance of 100 gives a bound of 85 and steps at 0, 15 and on up to 75: six pairs, with the
  // last 10 pixels left bare. A distance of 0 gives -15, so the loop is skipped and the division
  // by dist is not reached.
  const float bound = dist - 15;
  for (float d = 0; d <= bound; d += 15) {
    const TPixel from = curve(d / dist);
    // As d stops 15 short of dist, the parameter stays within 1 and the curve is not run past its
    // end. On a bent curve neighbouring points can lie more than 15 pixels apart, since dist is
    // the straight line.
    const TPixel to = curve((d + 15) / dist);
    EmitTrailPuff(from.x, from.y, to.x, to.y, scale, radius, colour.from.r, colour.from.g,
                  colour.from.b, colour.to.r, colour.to.g, colour.to.b, 0, life, package);
    // The same step the other way round, so puffs spread from both ends of it.
    EmitTrailPuff(to.x, to.y, from.x, from.y, scale, radius, colour.from.r, colour.from.g,
                  colour.from.b, colour.to.r, colour.to.g, colour.to.b, 0, life, package);
  }
}

}  // namespace

void EmitFlame(int x, int y, int life, float scale, TParticlePackage* package) {
  const TFlameShape shape = FlameShape(x, y, scale);
  EmitRouteParticle({.image = kFlameImage,
                     .route = shape.route,
                     .colour = shape.colour,
                     .alpha = {0.5f, 0},
                     .scale = {scale, 1.5f * scale},
                     .rotation = {0, static_cast<float>(Rand(-360, 360))},
                     .life = life,
                     .package = package});
}

void EmitFlameLayered(int x, int y, int life, float scale, TParticlePackage* package) {
  // One shape and one spin serve both layers, so they move as one flame. The first is blended by
  // alpha and starts at half the strength of the second.
  const TFlameShape shape = FlameShape(x, y, scale);
  const TSpan spin{0, static_cast<float>(Rand(-360, 360))};
  EmitRouteParticle({.image = kFlameImage,
                     .route = shape.route,
                     .colour = shape.colour,
                     .alpha = {0.25f, 0},
                     .scale = {scale, 1.5f * scale},
                     .rotation = spin,
                     .blend = kParticleAlpha,
                     .life = life,
                     .package = package});
  EmitRouteParticle({.image = kFlameImage,
                     .route = shape.route,
                     .colour = shape.colour,
                     .alpha = {0.5f, 0},
                     .scale = {scale, 1.5f * scale},
                     .rotation = spin,
                     .life = life,
                     .package = package});
}

void EmitCrossFireFlames(int x, int y, float direction, float length, int life, int count,
                         int maxDelay, TParticlePackage* package) {
  for (int i = 1; i <= count; ++i) {
    const float d = static_cast<float>(Rand(-24, 24));
    const float a = static_cast<float>(Rand(0, 360));
    // Rounded to whole pixels before use, so the route is worked out from the very point it starts
    // at. A negative d simply lands on the far side of the angle.
    const float xs = static_cast<float>(Int(x + Cos(a) * d));
    const float ys = static_cast<float>(Int(y + Sin(a) * d));
    const int tone = Rand(200, 250);
    const float k = Rnd(0.85f, 1);
    const float xe = xs + Cos(direction) * length * k;
    const float ye = ys + Sin(direction) * length * k;
    const float bulge = static_cast<float>(Rand(20, 30));
    // The controls sit at 30 and 66 percent of the way, pushed out to opposite sides by 20 to 30
    // pixels, so the flames weave across the line of fire.
    const float side = Rand(0, 1) == 1 ? -90.0f : 90.0f;
    const TPixel control1{Int(xs + 0.3f * (xe - xs) + Cos(direction + side) * bulge),
                          Int(ys + 0.3f * (ye - ys) + Sin(direction + side) * bulge)};
    const TPixel control2{Int(xs + 0.66f * (xe - xs) + Cos(direction - side) * bulge),
                          Int(ys + 0.66f * (ye - ys) + Sin(direction - side) * bulge)};
    const TColour from = Rand(0, 1) == 0 ? TColour{tone, 0, 0} : TColour{tone, tone / 2, 0};
    const float spin = static_cast<float>(Rand(-360, 360));
    EmitRouteParticle(
        {.image = kFlameImage,
         .route = CubicRoute({Int(xs), Int(ys)}, {Int(xe), Int(ye)}, control1, control2),
         .colour = {from, TColour{tone, tone, 0}},
         .alpha = {1, 0},
         .scale = {0.3f, 1.7f},
         .rotation = {0, spin},
         .delay = Rand(0, maxDelay),
         .life = life,
         .package = package,
         .easing = {.alpha = true}});
  }
}

void EmitYellowTwinkle(int x, int y, int life, float scale, TParticlePackage* package,
                       float alpha) {
  const int half = Int(static_cast<float>(life) * 0.5f);
  TRouteParticle course{.image = kSparkImage,
                        .route = StillRoute({x, y}),
                        .colour = TColour{255, 254, 150},
                        .alpha = {alpha, 0},
                        .scale = {scale, scale},
                        .life = half,
                        .package = package};
  // Built before the first half is emitted, since the first half takes it over. It starts at the
  // alpha and scale where the first ends, in the same place, so the handover makes no jump.
  auto fadeOut = MakeRouteSubParticle(std::move(course));
  // The first half, in the pool, hands its slot to the second; a full pool drops both.
  EmitRouteParticle({.image = kSparkImage,
                     .route = StillRoute({x, y}),
                     .colour = TColour{255, 254, 150},
                     .alpha = {0, alpha},
                     .scale = {scale, scale},
                     .life = half,
                     .package = package,
                     .subPart = std::move(fadeOut)});
}

void EmitEmberScatter(int x, int y, int life, int spread, int count, TParticlePackage* package) {
  for (int i = 1; i <= count; ++i) {
    const int red = Rand(200, 255);
    const int px = x + Rand(-spread, spread);
    const int py = y + Rand(-spread, spread);
    // Embers are lit one after another over a whole life: life 1000 and count 4 give 250, 500, 750
    // and 1000, so none of them starts at once. Dividing as float matters, as whole division would
    // give 0 for all but the last. The loop does not run for count 0, so there is no division by
    // it.
    const int delay =
        Int(static_cast<float>(life) * (static_cast<float>(i) / static_cast<float>(count)));
    const TColourSpan colour{TColour{red, 0, 0}, TColour{255, 150, 0}};
    EmitRouteParticle({.image = kSparkImage,
                       .route = StillRoute({px, py}),
                       .colour = colour,
                       .alpha = {0.25f, 0},
                       .scale = {0.5f, 0.5f},
                       .delay = delay,
                       .life = life,
                       .package = package});
    EmitRouteParticle({.image = kSparkImage,
                       .route = StillRoute({px, py}),
                       .colour = colour,
                       .alpha = {0.5f, 0},
                       .scale = {0.2f, 0.2f},
                       .delay = delay,
                       .life = life,
                       .package = package});
  }
}

// The drift argument is ignored in the four smoke recipes; sideways movement comes from the look.
void EmitGreenSmoke(int x, int y, float height, float /*drift*/, int life, int maxDelay, int count,
                    TParticlePackage* package) {
  EmitRisingSmoke({200, 240, true, {0.75f, 1.2f}, kParticleLight, SmokeDrift::Local}, x, y, height,
                  life, maxDelay, count, package);
}

void EmitGreySmoke(int x, int y, float height, float /*drift*/, int life, int maxDelay, int count,
                   TParticlePackage* package) {
  EmitRisingSmoke({200, 240, false, {0.5f, 1.25f}, kParticleAlpha, SmokeDrift::Local}, x, y, height,
                  life, maxDelay, count, package);
}

void EmitGreySmokeLarge(int x, int y, float height, float /*drift*/, int life, int maxDelay,
                        int count, TParticlePackage* package) {
  EmitRisingSmoke({200, 240, false, {1, 4}, kParticleAlpha, SmokeDrift::Local}, x, y, height, life,
                  maxDelay, count, package);
}

void EmitDarkSmokeDrift(int x, int y, float height, float /*drift*/, int life, int maxDelay,
                        int count, TParticlePackage* package) {
  EmitRisingSmoke({50, 150, false, {1, 2}, kParticleAlpha, SmokeDrift::FarLeft}, x, y, height, life,
                  maxDelay, count, package);
}

void EmitGreenPuffRise(int x, int y, TParticlePackage* package) {
  const float d = static_cast<float>(Rand(0, 32));
  const float a = static_cast<float>(Rand(0, 359));
  const TPixel start{Int(x + Cos(a) * d), Int(y + Sin(a) * d)};
  const float e = static_cast<float>(Rand(0, 64));
  const float up = static_cast<float>(Rand(-135, -45));
  // The end is measured from (x, y), not from the start, so a puff that starts high can still
  // sink: a start 32 above with e = 0 brings it 32 down.
  const TPixel end{Int(x + Cos(up) * e), Int(y + Sin(up) * e)};
  const int green = Rand(200, 240);
  const float spin = static_cast<float>(Rand(360, 720));
  TParticle* puff = EmitRouteParticle({.image = 8,
                                       .route = QuadraticRoute(start, end, start),
                                       .colour = TColour{0, green, 0},
                                       .alpha = {0, 0.25f},
                                       .scale = {0.5f, 1},
                                       .rotation = {0, spin},
                                       .delay = Rand(0, 50),
                                       .life = 3000,
                                       .package = package});
  if (puff) puff->isAlphaBack = 1;
}

void EmitDustDrift(int x, int y, int dx, int dy, int life, int maxDelay, int count,
                   TParticlePackage* package) {
  for (int i = 1; i <= count; ++i) {
    const TPixel start{Near(x, 32), Near(y, 32)};
    const int grey = Rand(200, 255);
    const float size = 3 * Rnd(0.25f, 1);
    // Each end is its own start plus the same (dx, dy), so the specks are carried equally far in
    // one direction, each on its own curve.
    EmitDrift(start, {start.x + dx, start.y + dy}, {kSparkImage, grey, size, {0.25f, 0}, {0, 0}},
              life, maxDelay, package);
  }
}

void EmitSootBurst(int x, int y, int radius, int life, int maxDelay, int count,
                   TParticlePackage* package) {
  for (int i = 1; i <= count; ++i) {
    const TPixel start{Near(x, 32), Near(y, 32)};
    const float d = static_cast<float>(Rand(0, radius));
    const float a = static_cast<float>(Rand(-360, 360));
    const TPixel end{Int(start.x + d * Cos(a)), Int(start.y + d * Sin(a))};
    const int grey = Rand(0, 70);
    const float size = 3 * Rnd(0.25f, 1);
    const int image = Rand(9, 10);
    EmitDrift(start, end, {image, grey, size, {1, 0}, SootSpin()}, life, maxDelay, package);
  }
}

void EmitSootPuff(int x, int y, int rise, int life, int maxDelay, int /*count*/,
                  TParticlePackage* package) {
  // One puff whatever the count says, ending exactly rise above y and up to 8 pixels to either
  // side.
  const TPixel end{x + Rand(-8, 8), y - rise};
  const int grey = Rand(0, 70);
  const float size = Rnd(0.3f, 0.4f);
  const int image = Rand(9, 10);
  EmitDrift({x, y}, end, {image, grey, size, {0.5f, 0}, SootSpin()}, life, maxDelay, package);
}

void EmitTrailPuff(int x, int y, int cx, int cy, float scale, float radius, int r1, int g1, int b1,
                   int r2, int g2, int b2, int delay, int life, TParticlePackage* package) {
  // The puff heads for a point on the circle of the given radius around (cx, cy), not for the
  // centre itself; radius 0 makes them the same.
  const float a = static_cast<float>(Rand(0, 359));
  const TPixel end{Int(cx + Cos(a) * radius), Int(cy + Sin(a) * radius)};
  // The midpoint as control makes the route straight and even. Whole division drops a half: x = 10
  // and end.x = 21 give 15.
  const TPixel middle{x + (end.x - x) / 2, y + (end.y - y) / 2};
  const int image = Rand(9, 10);
  const float rot1 = static_cast<float>(Rand(-90, 90));
  const float rot2 = static_cast<float>(Rand(-90, 90) + 360);
  EmitRouteParticle({.image = image,
                     .route = QuadraticRoute({x, y}, end, middle),
                     .colour = {TColour{r1, g1, b1}, TColour{r2, g2, b2}},
                     .alpha = {1, 0},
                     .scale = {0.25f, scale},
                     .rotation = {rot1, rot2},
                     .delay = delay,
                     .life = life,
                     .package = package});
}

void EmitPuffTrailLine(int ax, int ay, int bx, int by, float scale, float radius, int r1, int g1,
                       int b1, int r2, int g2, int b2, int life, TParticlePackage* package) {
  // Gives the start at t = 0 and the end at t = 1. It holds its values by reference, which works
  // because the trail uses it only during the call below.
  const auto line = [&](float t) {
    return TPixel{Int(ax + t * static_cast<float>(bx - ax)),
                  Int(ay + t * static_cast<float>(by - ay))};
  };
  EmitPuffTrail({ax, ay}, {bx, by}, line, scale, radius, {TColour{r1, g1, b1}, TColour{r2, g2, b2}},
                life, package);
}

void EmitPuffTrailQuadratic(int ax, int ay, int bx, int by, int cx, int cy, float scale,
                            float radius, int r1, int g1, int b1, int r2, int g2, int b2, int life,
                            TParticlePackage* package) {
  const auto curve = [&](float t) {
    // The quadratic curve multiplied out in powers of t. With ax = 0, cx = 100 and bx = 100, t =
    // 0.5 gives 100 - 25 = 75.
    return TPixel{Int(ax + 2 * t * static_cast<float>(cx - ax) +
                      t * t * static_cast<float>(bx - 2 * cx + ax)),
                  Int(ay + 2 * t * static_cast<float>(cy - ay) +
                      t * t * static_cast<float>(by - 2 * cy + ay))};
  };
  EmitPuffTrail({ax, ay}, {bx, by}, curve, scale, radius,
                {TColour{r1, g1, b1}, TColour{r2, g2, b2}}, life, package);
}

void EmitPuffTrailCubic(int ax, int ay, int bx, int by, int c1x, int c1y, int c2x, int c2y,
                        float scale, float radius, int r1, int g1, int b1, int r2, int g2, int b2,
                        int life, TParticlePackage* package) {
  const auto curve = [&](float t) {
    const float u = 1 - t;
    const auto at = [&](int p0, int p1, int p2, int p3) {
      // The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the values 0,
      // 100, 100 and 100 give 87.5 before Int.
      return Int(u * u * u * p0 + 3 * u * u * t * p1 + 3 * t * t * u * p2 + t * t * t * p3);
    };
    return TPixel{at(ax, c1x, c2x, bx), at(ay, c1y, c2y, by)};
  };
  EmitPuffTrail({ax, ay}, {bx, by}, curve, scale, radius,
                {TColour{r1, g1, b1}, TColour{r2, g2, b2}}, life, package);
}
