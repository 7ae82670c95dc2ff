/*
 * Emits small stars across a rectangle, using the keys, timer, package and drawing of the shine it
 * derives from. Only the choice of place and the look of the particle differ, so Update does not
 * need any Points.
 */
#include "backgrounds/objects/background_starfield.h"

#include "effects/particles/emitters.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

int TBackgroundStarfield::Free() {
  TBackgroundShine::Free();
  Points.clear();
  return 0;
}

int TBackgroundStarfield::Update() {
  if (!EmissionDue() || !Package) return 0;
  for (int k = 0; k < EmitCount; ++k) {
    // With Dim->x at 100 and Dim->w at 50, x falls on a whole number from 100 to 150.
    const TPixel at{Int(Dim->x + static_cast<float>(Rand(0, Int(Dim->w)))),
                    Int(Dim->y + static_cast<float>(Rand(0, Int(Dim->h))))};
    TParticle* star = EmitRouteParticle({.image = 3,
                                         .route = StillRoute(at),
                                         .colour = TColour{255, 255, 255},
                                         .alpha = {0, 1},
                                         .scale = {0.2f, 0.5f},
                                         .delay = Rand(0, EmitTime[1]),
                                         .life = 300,
                                         .package = Package.get()});
    if (star) star->isAlphaBack = 1;
  }
  return 0;
}
