/*
 * Carries a coin to the money counter in two stages: a short pop at the start point, then a curved
 * flight. UpdatePosition() sets place, alpha and scale together and also emits the sparks; the
 * coin is credited in OnDestroy(), on arrival.
 */
#include "level/flying/fly_cash.h"

#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "effects/recipes/explosion_recipes.h"
#include "level/screen/main_game.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

void TFlyingCash::OnDraw() {
  SetScale(CurrS, CurrS);
  SetRotation(0);
  SetAlpha(CurrA);
  SetBlend(Blend::Alpha);
  if (img) DrawImage(img, x, y);
}

void TFlyingCash::UpdateObject() {
  // Runs before UpdatePosition(), so the pop's scale set there survives until the draw.
  CurrS = 1;
  CurrRot = 0;
}

void TFlyingCash::UpdatePosition() {
  if (Per <= 0.2f) {
    const float p = Per / 0.2f;
    x = x1;
    y = y1 + 24 * (1 - p);
    CurrA = p;
    // The scale peaks at 1.25 halfway through the pop, at Per 0.1.
    CurrS = 1 + 0.25f * Sin(180 * p);
  } else {
    const float q = (Per - 0.2f) / 0.8f;
    // The curve starts at 0, where the pop left the coin, and gathers speed: at Per 0.6, q is 0.5
    // but only 0.29 of the curve parameter is reached.
    PlaceOnCurve(1 - Sin(90 * (1 - q)));
    CurrA = Per <= 0.8f ? 1 : 1 - (Per - 0.8f) / 0.2f;
  }
  const int now = AppMilliSecs();
  if (now > PartTime) {
    PartTime = now + 25;
    const int sx = Int(x + static_cast<float>(Rand(-8, 8)));
    const int sy = Int(y + static_cast<float>(Rand(-8, 8)));
    EmitChipBurstSpark(sx, sy, 255, 200, 50, 32, 500, Rand(0, 250),
                       MainGame ? MainGame->SecondPackage.get() : nullptr);
  }
}

void TFlyingCash::OnDestroy() {
  PlayCashSound();
  if (MainGame) MainGame->AddCash();
}

std::shared_ptr<TFlyingCash> CreateFlyingCash(int x, int y) {
  auto flight = std::make_shared<TFlyingCash>();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  const float toCounter = static_cast<float>(TFlyingCash::kCounterY) - fy;
  const float c1x = fx + static_cast<float>(Rand(-200, 200));
  // From y 524 the way is -500, so this control point lies between y 399 and 474, and the second
  // between 74 and 174.
  const float c1y = fy + toCounter * Rnd(0.1f, 0.25f);
  const float c2x = fx + static_cast<float>(Rand(-200, 200));
  const float c2y = fy + toCounter * Rnd(0.7f, 0.9f);
  flight->SetTrack(fx, fy, TFlyingCash::kCounterX, TFlyingCash::kCounterY, c1x, c1y, c2x, c2y);
  // SetTrack() has already run the pop's first step, which puts y 24 lower.
  flight->SetPosition(fx, fy);
  flight->SetLifeTime(1500);
  AddFlyObject(flight);
  return flight;
}
