/*
 * Drives one car through a cycle of waiting and running. WaitTime holds the state: a nonzero value
 * is the clock time at which the wait ends, and 0 means the car runs, with CurrPer as the share of
 * the way covered. Update switches between the two states, and Draw paints only a running car.
 */
#include "backgrounds/objects/background_car.h"

#include "app/system/app_clock.h"
#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

int TBackgroundCar::Free() {
  Image.reset();
  Sensitives.reset();
  return 0;
}

int TBackgroundCar::Reset() {
  WaitTime = AppMilliSecs() + Rand(Time[0], Time[1]);
  // The clock's 0 marks a running car; a wait must never end up there.
  if (WaitTime == 0) WaitTime = 1;
  Speed = StartSpeed;
  return 0;
}

int TBackgroundCar::Load() {
  Image = LoadImage(Url, kFilteredImage | kMipmappedImage);
  return 0;
}

int TBackgroundCar::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  Speed = StartSpeed = GetBfFloat(block, "Speed", 0);
  TargetX = Int(GetBfFloat(block, "Target", 0));
  TargetY = Int(GetBfFloat(block, "Target", 1));
  Scale = {GetBfFloat(block, "Scale", 0), GetBfFloat(block, "Scale", 1)};
  Time = {GetBFInt(block, "WaitTime", 0), GetBFInt(block, "WaitTime", 1)};
  AlphaCorner = {GetBfFloat(block, "Alpha", 0), GetBfFloat(block, "Alpha", 1)};
  isSensitive = GetBFInt(block, "Sensitive", 0);
  SpeedDelta = GetBfFloat(block, "SpeedDelta", 0);
  return 0;
}

int TBackgroundCar::isMoving() {
  return WaitTime == 0 && CurrPer < 0.8f ? 1 : 0;
}

int TBackgroundCar::Update() {
  if (WaitTime != 0) {
    if (AppMilliSecs() <= WaitTime) return 0;
    if (isSensitive != 0 && Sensitives) {
      for (const auto& other : *Sensitives) {
        // WaitTime stays set here, so the car asks again at the next update and leaves once no
        // other sensitive car counts as moving.
        if (other.get() != this && other->isMoving()) return 0;
      }
    }
    WaitTime = 0;
    CurrX = Dim->x;
    CurrY = Dim->y;
    CurrScale = Scale[0];
    CurrPer = 0;
  }
  // The change in speed builds up over the run, which is why Reset puts StartSpeed back before the
  // next one.
  Speed += SpeedDelta * delta;
  CurrPer += Speed * delta;
  if (CurrPer > 1) {
    CurrPer = 1;
    // The new wait hides the car from Draw, so its position need not be brought to the target.
    Reset();
    return 0;
  }
  CurrX = Dim->x + (static_cast<float>(TargetX) - Dim->x) * CurrPer;
  CurrY = Dim->y + (static_cast<float>(TargetY) - Dim->y) * CurrPer;
  CurrScale = Scale[0] + (Scale[1] - Scale[0]) * CurrPer;
  return 0;
}

int TBackgroundCar::Draw() {
  if (WaitTime != 0 || !Image) return 0;
  SetScale(CurrScale, CurrScale);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetColor(255, 255, 255);
  float fade = 1;
  // With corners 0.2 and 0.8 the car is half visible at 0.1 and again at 0.9. A second corner of 1
  // never reaches its division, because Update holds CurrPer to 1 at most.
  if (CurrPer < AlphaCorner[0]) {
    fade = CurrPer / AlphaCorner[0];
  } else if (CurrPer > AlphaCorner[1]) {
    fade = 1 - (CurrPer - AlphaCorner[1]) / (1 - AlphaCorner[1]);
  }
  SetAlpha(fade * BackgroundAlpha);
  DrawImage(Image, CurrX, CurrY);
  return 0;
}
