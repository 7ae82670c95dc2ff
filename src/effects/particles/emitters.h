#pragma once

#include <memory>

#include "effects/particles/particle.h"
#include "effects/particles/particle_package.h"
#include "framework/values/rgb.h"

/// The two blend modes of particles; each has its own pool.
inline constexpr int kParticleAlpha = 3;
inline constexpr int kParticleLight = 4;

/// A start and an end value of one channel.
struct TSpan {
  float from = 1;
  float to = 1;
};

/// A point in whole layout pixels, as particles are emitted.
struct TPixel {
  int x = 0;
  int y = 0;
};

/// A colour of 0 to 255 per channel.
struct TColour {
  int r = 255;
  int g = 255;
  int b = 255;
};

/// The start and end colour; one colour stands for both.
struct TColourSpan {
  TColour from{};
  TColour to{};
  TColourSpan() = default;
  TColourSpan(TColour both) : from(both), to(both) {}  // NOLINT(google-explicit-constructor)
  TColourSpan(TColour start, TColour end) : from(start), to(end) {}
};

/// The horizontal and vertical scale; one span stands for both axes.
struct TScaleSpan {
  TSpan x{};
  TSpan y{};
  TScaleSpan() = default;
  TScaleSpan(float from, float to) : x{from, to}, y{from, to} {}
  TScaleSpan(TSpan both) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
  TScaleSpan(TSpan horizontal, TSpan vertical) : x(horizontal), y(vertical) {}
};

/// The route of a travelling particle: its kind (-1 straight, 0 quadratic, 1 cubic), its ends
/// and its control points.
struct TRoute {
  int kind = 0;
  TPixel start{};
  TPixel end{};
  TPixel control1{};
  TPixel control2{};
};

TRoute StraightRoute(TPixel start, TPixel end);
TRoute QuadraticRoute(TPixel start, TPixel end, TPixel control);
TRoute CubicRoute(TPixel start, TPixel end, TPixel control1, TPixel control2);
/// A particle that stands in one place.
TRoute StillRoute(TPixel at);

/// Which channels run on the sine-eased progress (fast at first, slow toward the end).
struct TEasing {
  bool alpha = false;
  bool scaleX = false;
  bool scaleY = false;
  bool rotation = false;
  bool route = false;
  bool colour = false;
  bool routeRotation = false;
  bool distWidth = false;
  bool distHeight = false;
  bool angleX = false;
  bool angleY = false;
};

/// The whole course of a particle that travels along a route.
struct TRouteParticle {
  int image = 0;
  TRoute route{};
  TColourSpan colour{};
  TSpan alpha{1, 0};
  TScaleSpan scale{};
  TSpan rotation{0, 0};
  int blend = kParticleLight;
  /// Milliseconds from now (for a sub-particle, from its parent's end) until it starts.
  int delay = 0;
  int life = 1000;
  /// None means the default package.
  TParticlePackage* package = nullptr;
  /// The particle that takes over the slot when this one ends.
  std::unique_ptr<TParticle> subPart{};
  TEasing easing{};
};

/// The whole course of a particle that circles a centre: it stands at
/// centre + (Cos(angle x) × width, Sin(angle y) × height).
struct TOrbitParticle {
  int image = 0;
  TPixel centre{};
  TSpan width{0, 0};
  TSpan height{0, 0};
  TSpan angleX{0, 0};
  TSpan angleY{0, 0};
  TColourSpan colour{};
  TSpan alpha{1, 0};
  TScaleSpan scale{};
  TSpan rotation{0, 0};
  int blend = kParticleLight;
  int delay = 0;
  int life = 1000;
  TParticlePackage* package = nullptr;
  std::unique_ptr<TParticle> subPart{};
  /// `route` and `routeRotation` are not taken: an orbit particle keeps them off.
  TEasing easing{};
};

/// Takes a free particle of the package's pool for the blend and starts it; none when the
/// pool is full or the blend is neither 3 nor 4. The particle may be changed until it ends.
TParticle* EmitRouteParticle(TRouteParticle course);
TParticle* EmitOrbitParticle(TOrbitParticle course);
/// A free-standing particle to be chained as another's sub-particle; its delay counts from
/// its parent's end. It is never drawn unless chained.
std::unique_ptr<TParticle> MakeRouteSubParticle(TRouteParticle course);
std::unique_ptr<TParticle> MakeOrbitSubParticle(TOrbitParticle course);

/// One colour at both ends, one scale for both axes, a quadratic route and no easing.
TParticle* EmitRouteParticleRGB(int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                                const TRGB& colour, float a1, float a2, float scaleStart,
                                float scaleEnd, float rot1, float rot2, int blend, int delay,
                                int life, TParticlePackage* package);
/// The same on a cubic route.
TParticle* EmitCubicParticleRGB(int n, int x1, int y1, int x2, int y2, int mx1, int my1, int mx2,
                                int my2, const TRGB& colour, float a1, float a2, float scaleStart,
                                float scaleEnd, float rot1, float rot2, int blend, int delay,
                                int life, TParticlePackage* package);

int SetParticleAlphaSin(TParticle& particle);
int SetParticleScaleSin(TParticle& particle);
int SetParticleScaleXSin(TParticle& particle);
int SetParticleScaleYSin(TParticle& particle);
int SetParticleRotationSin(TParticle& particle);
int SetParticleAlphaScaleAndRotationSin(TParticle& particle);
int SetParticleRouteSin(TParticle& particle);
int SetParticleColorSin(TParticle& particle);
/// A hook of the emitter module that does nothing.
int EmittersNothing();
