#pragma once

#include <algorithm>

#include "effects/particles/emitters.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

/// Small helpers that the effect recipes share: a value moved by a random whole amount, a
/// colour channel kept to 0…255, and the random colours that recur.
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

}  // namespace recipe
