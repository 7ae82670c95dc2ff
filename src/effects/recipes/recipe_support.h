#pragma once

#include <algorithm>

#include "effects/particles/emitters.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

/// Small helpers that the effect recipes share: a value moved by a random whole amount, a
/// colour channel kept to 0…255, the random colours that recur, the ray that flies out from a
/// centre, and the ring of fireballs.
namespace recipe {

/// v ± d: v moved by a whole number drawn from -d to d.
inline int Near(int value, int spread) {
  return value + Rand(-spread, spread);
}

inline int Channel(int value) {
  return std::clamp(value, 0, 255);
}

/// A colour whose channels each lie within `spread` of (r, g, b), clamped.
inline TColour NearColour(int r, int g, int b, int spread) {
  const int red = Channel(Near(r, spread));
  const int green = Channel(Near(g, spread));
  const int blue = Channel(Near(b, spread));
  return {red, green, blue};
}

/// The fiery end colour of the explosion rays: (250, 150, 50), each within 15.
inline TColour FireEnd() {
  return NearColour(250, 150, 50, 15);
}

inline TPixel Pixel(float x, float y) {
  return {Int(x), Int(y)};
}

/// The number of rays of a ring of one ray every `step` degrees: a counter runs 0, 1, … while
/// it is at most 360 / step − 1, in floats. A step of 0 would never end the loop, so it gives
/// none, as does a step below 0 or above 360.
inline int RaysOf(float step) {
  if (!(step > 0)) return 0;
  const float bound = 360.0f / step - 1;
  int rays = 0;
  for (float i = 0; i <= bound; i += 1) ++rays;
  return rays;
}

/// A particle that flies out from (x, y) along theta over `reach`, its stretched y axis laid
/// along the radius by the rotation theta − 90.
inline TOrbitParticle Ray(int image, int x, int y, float theta, TSpan reach) {
  return {.image = image,
          .centre = {x, y},
          .width = reach,
          .height = reach,
          .angleX = {theta, theta},
          .angleY = {theta, theta},
          .rotation = {theta - 90, theta - 90}};
}

/// One ring of fireballs: `count` puffs on the angles (s + j) × `angleStep`, s drawn once for
/// the ring and j from 1, each thrown to a distance drawn from reachMin to reachMax, with
/// start and end colours within 50 of their centres, a random image of 8 to 11 and a random
/// spin.
struct TFireballRing {
  int count;
  float angleStep;
  TColour startCentre;
  TColour endCentre;
  int reachMin, reachMax;
  TSpan scale;
  /// A fixed wait after the delay, or, when negative, up to 100 ms drawn for each puff.
  int wait;
};

void EmitFireballRing(const TFireballRing& ring, int x, int y, int delay, int life,
                      TParticlePackage* package);

}  // namespace recipe
