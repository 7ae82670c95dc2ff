/*
 * Drives the train's x from one phase, split into arrival, stop and departure, with a timed wait
 * off the map between runs. Smoke goes into the map's shared package, so puffs stay behind when
 * the train moves on.
 */
#include "map/decorations/map_train.h"

#include "app/system/app_clock.h"
#include "effects/particles/emitters.h"
#include "framework/core/frame_delta.h"
#include "map/model/map.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace {
constexpr int kOffMap = 3000;
constexpr float kStationX = 1600;
}  // namespace

// Expanded form of the quadratic curve. When c equals a, the term in t vanishes and only the
// squared one is left, so motion starts from rest and speeds up.
float TMapTrain::CountBezier(float a, float b, float c, float t) {
  return a + 2 * t * (c - a) + t * t * (a + b - 2 * c);
}

void TMapTrain::OnUpdate() {
  if (Timex != 0) {
    if (AppMilliSecs() > Timex) {
      Timex = 0;
      per = 0;
    }
    x = kOffMap;
    return;
  }
  if (AppMilliSecs() > PuffTime) Puff();
  per += 0.001f * delta;
  if (per > 1) {
    per = 1;
    Timex = AppMilliSecs() + 3000;
  }
  if (per <= IntoStation) {
    // The sine brakes the train from 2048 to 2048 - 448 = 1600, exactly the station's x, so there
    // is no jump when the stop begins.
    x = Int(2048 - 448 * Sin(90.0f * per / IntoStation));
  } else if (per <= StationWait) {
    x = Int(kStationX);
  } else {
    // With the default shares, per 0.6 gives t = 0.5 and x = 1600 - 2400 * 0.25 = 1000.
    x = Int(CountBezier(kStationX, -800, kStationX, (per - StationWait) / (1 - StationWait)));
  }
}

void TMapTrain::Puff() {
  const TPixel at{x + 49, Int(y + 11)};
  const int grey = Rand(80, 125);
  const float scaleFrom = Rnd(0.4f, 0.65f);
  const float scaleTo = Rnd(0.5f, 0.8f);
  const float turnFrom = static_cast<float>(Rand(0, 360));
  const float turnTo = static_cast<float>(Rand(0, 360));
  EmitRouteParticle({.image = 11,
                     .route = QuadraticRoute(at, at, at),
                     .colour = TColour{grey, grey, grey},
                     .alpha = {1, 0},
                     .scale = TSpan{scaleFrom, scaleTo},
                     .rotation = {turnFrom, turnTo},
                     .blend = kParticleAlpha,
                     .delay = 0,
                     .life = Rand(2000, 3000),
                     .package = TMap::SmokePackage.get()});
  PuffTime = AppMilliSecs() + 150;
}
