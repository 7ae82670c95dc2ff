/*
 * Flashes a picture at random intervals. Update raises LightA when WaitTime has passed and lets it
 * decay, Draw multiplies it into the alpha, and Reset chooses the next time.
 */
#include "backgrounds/objects/background_lightning.h"

#include <algorithm>

#include "app/system/app_clock.h"
#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "framework/values/timing.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

int TBackgroundLightning::Reset() {
  WaitTime = AppMilliSecs() + Rand(2500, 4000);
  return 0;
}

int TBackgroundLightning::Load() {
  Image = LoadImage(Url, kDefaultImageFlags);
  return 0;
}

int TBackgroundLightning::Update() {
  if (AppMilliSecs() > WaitTime) {
    Reset();
    LightA = 1;
  }
  // The decay already applies in the update that starts the flash, so with a delta of 1 the first
  // alpha is 0.95 and 0 comes after about 20 updates.
  LightA = std::max(LightA - 0.05f * delta, 0.0f);
  return 0;
}

int TBackgroundLightning::Draw() {
  SetBlend(Blend::Light);
  SetColorAlphaFromRGB(*RGB);
  SetScaleRotationFromTFR(*TFR);
  SetAlpha(RGB->a * BackgroundAlpha * LightA);
  DrawImage(Image, Dim->x, Dim->y);
  return 0;
}

int TBackgroundLightning::OnFree() {
  Image.reset();
  return 0;
}
