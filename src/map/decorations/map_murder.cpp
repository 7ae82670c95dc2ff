/*
 * Runs a separate flip timer for each of two lights and draws the red or the blue picture for each
 * with additive blending.
 */
#include "map/decorations/map_murder.h"

#include "app/system/app_clock.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

// Picks at random which light starts red and staggers the timers: one light flips at about 200,
// 600 and 1000 ms, the other at 400 and 800. Without this call both timers start at 0 and the
// lights flip in step.
void TMapMurder::Prepare() {
  const int now = AppMilliSecs();
  if (Rand(0, 1) == 0) {
    Light1 = 0;
    Light2 = 1;
    Light1Time = now + 400;
    Light2Time = now + 200;
  } else {
    Light1 = 1;
    Light2 = 0;
    Light1Time = now + 200;
    Light2Time = now + 400;
  }
}

void TMapMurder::OnUpdate() {
  const int now = AppMilliSecs();
  if (now > Light1Time) {
    Light1Time = now + 400;
    Light1 = 1 - Light1;
  }
  if (now > Light2Time) {
    Light2Time = now + 400;
    Light2 = 1 - Light2;
  }
}

void TMapMurder::OnDraw2() {
  const float left = MapX() + static_cast<float>(x);
  SetBlend(Blend::Light);
  if (Light1 == 0) {
    DrawImage(LightImage[0], left + 56, y + 14);
  } else {
    DrawImage(LightImage[1], left + 64, y + 14);
  }
  if (Light2 == 0) {
    DrawImage(LightImage[0], left + 44, y + 99);
  } else {
    DrawImage(LightImage[1], left + 39, y + 94);
  }
  SetBlend(Blend::Alpha);
}
