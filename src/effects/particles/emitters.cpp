/*
 * Turns the description of a course into a running particle. The emitters take a free particle
 * from a package, while the sub-particle makers allocate one to be handed to another course. Both
 * ways meet in one function for routes and one for orbits, which clear the particle, copy the
 * course into it, set its times and pass on its own sub-particle. The RGB forms only pack their
 * arguments into a route course and follow the same path.
 */
#include "effects/particles/emitters.h"

#include "app/system/app_clock.h"

namespace {

// The package of an emission and, for a pooled one, its particle.
TParticlePackage* PackageOr(TParticlePackage* package) {
  // Null picks the default package, which may itself be unset, so the emitters test the result.
  // The pointer is borrowed, not owned.
  return package ? package : DefaultParticlePackage.get();
}

// Stores what routes and orbits have in common, mostly as pairs of start and end values. Colours
// become floats here, which leaves room for values between two whole steps.
void StoreCommon(TParticle& particle, const TColourSpan& colour, TSpan alpha,
                 const TScaleSpan& scale, TSpan rotation, int image, int blend) {
  particle.n = image;
  particle.r1 = static_cast<float>(colour.from.r);
  particle.g1 = static_cast<float>(colour.from.g);
  particle.b1 = static_cast<float>(colour.from.b);
  particle.r2 = static_cast<float>(colour.to.r);
  particle.g2 = static_cast<float>(colour.to.g);
  particle.b2 = static_cast<float>(colour.to.b);
  particle.a1 = alpha.from;
  particle.a2 = alpha.to;
  particle.sx1 = scale.x.from;
  particle.sx2 = scale.x.to;
  particle.sy1 = scale.y.from;
  particle.sy2 = scale.y.to;
  particle.rot1 = rotation.from;
  particle.rot2 = rotation.to;
  particle.blend = blend;
}

// A pooled particle gets clock times: at 1000, with delay 200 and life 500, it starts at 1200 and
// ends at 1700. A sub-particle keeps the bare delay, 200, and no end time, since the moment it is
// set off is not yet known.
void StoreTiming(TParticle& particle, bool isSub, int now, int delay, int life) {
  if (isSub) {
    particle.startTime = delay;
  } else {
    particle.startTime = now + delay;
    particle.endTime = now + delay + life;
  }
  particle.lifeTime = life;
}

void StoreRoute(TParticle& particle, TRouteParticle& course, bool isSub, int now,
                TParticlePackage* package) {
  // Must come before the stores below: a pooled particle may still hold its former course, and a
  // route does not set the orbit's fields.
  particle.Clear();
  StoreCommon(particle, course.colour, course.alpha, course.scale, course.rotation, course.image,
              course.blend);
  particle.x1 = static_cast<float>(course.route.start.x);
  particle.y1 = static_cast<float>(course.route.start.y);
  particle.x2 = static_cast<float>(course.route.end.x);
  particle.y2 = static_cast<float>(course.route.end.y);
  particle.mx1 = static_cast<float>(course.route.control1.x);
  particle.my1 = static_cast<float>(course.route.control1.y);
  particle.mx2 = static_cast<float>(course.route.control2.x);
  particle.my2 = static_cast<float>(course.route.control2.y);
  particle.sx = particle.sx1;
  particle.sy = particle.sy1;
  StoreTiming(particle, isSub, now, course.delay, course.life);
  particle.package = package;
  // Moved out of the course, which is why the course is not const; afterwards the particle holds
  // the sub-particle.
  particle.subPart = std::move(course.subPart);
  // Takes three values in spite of its name: -1 for a straight route, 0 for one control point, 1
  // for two.
  particle.isUsingBothPoints = course.route.kind;
  const TEasing& e = course.easing;
  particle.isAlphaSin = e.alpha;
  particle.isScaleXSin = e.scaleX;
  particle.isScaleYSin = e.scaleY;
  particle.isRotationSin = e.rotation;
  particle.isRouteSin = e.route;
  particle.isColorSin = e.colour;
  particle.PositioningType = 0;
  // Last, once all values of the course are in place.
  particle.Reset();
}

void StoreOrbit(TParticle& particle, TOrbitParticle& course, bool isSub, int now,
                TParticlePackage* package) {
  particle.Clear();
  StoreCommon(particle, course.colour, course.alpha, course.scale, course.rotation, course.image,
              course.blend);
  // In place of start and end points an orbit has a centre, with a span of values for width,
  // height and each of its two angles.
  particle.ox = static_cast<float>(course.centre.x);
  particle.oy = static_cast<float>(course.centre.y);
  particle.w1 = course.width.from;
  particle.w2 = course.width.to;
  particle.h1 = course.height.from;
  particle.h2 = course.height.to;
  particle.posRotX1 = course.angleX.from;
  particle.posRotX2 = course.angleX.to;
  particle.posRotY1 = course.angleY.from;
  particle.posRotY2 = course.angleY.to;
  StoreTiming(particle, isSub, now, course.delay, course.life);
  particle.package = package;
  particle.subPart = std::move(course.subPart);
  const TEasing& e = course.easing;
  particle.isAlphaSin = e.alpha;
  particle.isScaleXSin = e.scaleX;
  particle.isScaleYSin = e.scaleY;
  particle.isRotationSin = e.rotation;
  particle.isColorSin = e.colour;
  particle.isDistWidthSin = e.distWidth;
  particle.isDistHeightSin = e.distHeight;
  particle.isRouteRotRotationXSin = e.angleX;
  particle.isRouteRotRotationYSin = e.angleY;
  // Marks the particle as an orbit; routes store 0.
  particle.PositioningType = 1;
  particle.Reset();
}

}  // namespace

TRoute StraightRoute(TPixel start, TPixel end) {
  // The control points keep their defaults, as kind -1 has no use for them.
  return {.kind = -1, .start = start, .end = end};
}

TRoute QuadraticRoute(TPixel start, TPixel end, TPixel control) {
  return {.kind = 0, .start = start, .end = end, .control1 = control};
}

TRoute CubicRoute(TPixel start, TPixel end, TPixel control1, TPixel control2) {
  return {.kind = 1, .start = start, .end = end, .control1 = control1, .control2 = control2};
}

TRoute StillRoute(TPixel at) {
  // With start, end and control all at one point, the whole curve is that point.
  return QuadraticRoute(at, at, at);
}

TParticle* EmitRouteParticle(TRouteParticle course) {
  const int now = AppMilliSecs();
  TParticlePackage* package = PackageOr(course.package);
  // On either early return the course, taken by value, ends here together with any sub-particle it
  // owns. Callers must be ready for a null result.
  if (!package) return nullptr;
  TParticle* particle = GetFreeParticle(*package, course.blend);
  if (!particle) return nullptr;
  StoreRoute(*particle, course, false, now, package);
  return particle;
}

TParticle* EmitOrbitParticle(TOrbitParticle course) {
  const int now = AppMilliSecs();
  TParticlePackage* package = PackageOr(course.package);
  if (!package) return nullptr;
  TParticle* particle = GetFreeParticle(*package, course.blend);
  if (!particle) return nullptr;
  // False asks for clock times, counted from the moment read at the top.
  StoreOrbit(*particle, course, false, now, package);
  return particle;
}

std::unique_ptr<TParticle> MakeRouteSubParticle(TRouteParticle course) {
  auto particle = std::make_unique<TParticle>();
  // The package is only recorded, not asked for a free particle. The caller owns the result until
  // it moves it into another course, and the time passed is 0 because a sub-particle's delay is
  // relative.
  StoreRoute(*particle, course, true, 0, PackageOr(course.package));
  return particle;
}

std::unique_ptr<TParticle> MakeOrbitSubParticle(TOrbitParticle course) {
  auto particle = std::make_unique<TParticle>();
  StoreOrbit(*particle, course, true, 0, PackageOr(course.package));
  return particle;
}

TParticle* EmitRouteParticleRGB(int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                                const TRGB& colour, float a1, float a2, float scaleStart,
                                float scaleEnd, float rot1, float rot2, int blend, int delay,
                                int life, TParticlePackage* package) {
  // One colour serves the whole life, and one pair of scales is given rather than one for each
  // axis. Easing is left at its defaults; the functions at the end can change it on the returned
  // particle.
  return EmitRouteParticle({.image = n,
                            .route = QuadraticRoute({x1, y1}, {x2, y2}, {mx1, my1}),
                            .colour = TColour{colour.r, colour.g, colour.b},
                            .alpha = {a1, a2},
                            .scale = {scaleStart, scaleEnd},
                            .rotation = {rot1, rot2},
                            .blend = blend,
                            .delay = delay,
                            .life = life,
                            .package = package});
}

TParticle* EmitCubicParticleRGB(int n, int x1, int y1, int x2, int y2, int mx1, int my1, int mx2,
                                int my2, const TRGB& colour, float a1, float a2, float scaleStart,
                                float scaleEnd, float rot1, float rot2, int blend, int delay,
                                int life, TParticlePackage* package) {
  // Differs from the form above only in its second control point, which makes the route cubic.
  return EmitRouteParticle({.image = n,
                            .route = CubicRoute({x1, y1}, {x2, y2}, {mx1, my1}, {mx2, my2}),
                            .colour = TColour{colour.r, colour.g, colour.b},
                            .alpha = {a1, a2},
                            .scale = {scaleStart, scaleEnd},
                            .rotation = {rot1, rot2},
                            .blend = blend,
                            .delay = delay,
                            .life = life,
                            .package = package});
}

// This and the setters below pass the call to the particle and return its answer. They take a
// reference, so an emitter's result must be tested for null first, and they belong after the
// emission, because storing a course writes the easing flags anew.
int SetParticleAlphaSin(TParticle& particle) {
  return particle.SetAlphaSin();
}
int SetParticleScaleSin(TParticle& particle) {
  return particle.SetScaleSin();
}
int SetParticleScaleXSin(TParticle& particle) {
  return particle.SetScaleXSin();
}
int SetParticleScaleYSin(TParticle& particle) {
  return particle.SetScaleYSin();
}
int SetParticleRotationSin(TParticle& particle) {
  return particle.SetRotationSin();
}
int SetParticleAlphaScaleAndRotationSin(TParticle& particle) {
  return particle.SetAlphaScaleAndRotationSin();
}
int SetParticleRouteSin(TParticle& particle) {
  return particle.SetRouteSin();
}
int SetParticleColorSin(TParticle& particle) {
  return particle.SetColorSin();
}
int EmittersNothing() {
  return 0;
}
