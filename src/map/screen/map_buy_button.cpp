/*
 * Animates a buy slot with two independent progress values. `p` eases the icon between its parked
 * and its shown height, while `MovePer` adds an offset at drawing time, so the interface can drop
 * and return without disturbing `p`. The show, hide and move methods mostly set targets, and
 * `Update` carries the values there.
 */
#include "map/screen/map_buy_button.h"

#include <cmath>

#include "app/system/app_clock.h"
#include "framework/input/mouse.h"
#include "framework/values/timing.h"
#include "map/objects/map_object.h"
#include "map/screen/map_buy_window.h"
#include "map/screen/map_screen.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

TMapBuyButtonPtr CreateMapBuyButton(int index, int x, int y) {
  auto button = std::make_shared<TMapBuyButton>();
  button->Index = index;
  button->ShowY = y;
  // The parked place lies 160 pixels lower: a slot shown at 650 waits at 810.
  button->BaseY = y + 160;
  button->x = static_cast<float>(x);
  button->y = static_cast<float>(y);
  return button;
}

// A slot still sliding down has `dp` 0 but `p` above 0 and does not count as hidden yet.
int TMapBuyButton::isHidden() {
  return dp == 0 && p == 0 ? 1 : 0;
}

float TMapBuyButton::CountSpecialMove() {
  return 200 * Sin(90.0f * MovePer);
}

void TMapBuyButton::Draw() {
  if (!MapObject || !MapObject->Icon) return;
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(1);
  const float drawY = y + CountSpecialMove();
  DrawImage(MapObject->Icon, x, drawY);
  if (OverA != 0) {
    SetBlend(Blend::Light);
    SetAlpha(0.33f * OverA);
    DrawImage(MapObject->Icon, x, drawY);
    SetBlend(Blend::Alpha);
    SetAlpha(1);
  }
  SetColor(255, 255, 255);
  if (MapScreen && MapScreen->isButtonLocked(*this)) DrawImage(LockImg, x, drawY);
}

void TMapBuyButton::UpdatePer() {
  // `p` stands still while the buy window is at all visible, so a bought slot sinks only after the
  // window has gone.
  if (MapScreen && MapScreen->BuyWindow && MapScreen->BuyWindow->ShowPer != 0) return;
  p = MoveTowards(p, dp, Speed, -1);
}

void TMapBuyButton::UpdateMove() {
  // Sine easing, fast first and slow at the end: `p` 0.5 gives about 0.71 of the way, so from 810
  // to 650 `y` is about 697.
  const double eased = std::sin(static_cast<double>(p) * kPi / 2);
  y = static_cast<float>(BaseY + eased * (ShowY - BaseY));
}

void TMapBuyButton::UpdateOver() {
  isOver = 0;
  // Only a slot at rest in its shown place reacts. `MovePer` is 0 then, so `y` is also the drawn
  // height.
  if (MovePer == 0 && p == 1 && dp == 1 && mouse) isOver = mouse->inRect(x, y, 128, 96);
}

void TMapBuyButton::UpdateOverAlpha() {
  dOverA = isOver ? 1 : 0;
  OverA = MoveTowards(OverA, dOverA, 0.05f, -1);
}

void TMapBuyButton::UpdateMoveInOutSpecial() {
  MovePer = MoveTowards(MovePer, dMovePer, 0.01f, -1);
}

void TMapBuyButton::Update() {
  if (MapScreen && !MapScreen->ShowedPopUps.IsEmpty()) return;
  if (AppMilliSecs() < WaitTime) return;
  UpdatePer();
  UpdateMoveInOutSpecial();
  UpdateMove();
  UpdateOver();
  UpdateOverAlpha();
}

void TMapBuyButton::Prepare() {
  p = 0;
  dp = 0;
  y = static_cast<float>(BaseY);
  MovePer = 0;
  dMovePer = 0;
}

void TMapBuyButton::SetXY(float newX, float newY) {
  x = newX;
  y = newY;
}

void TMapBuyButton::Show(int delay, const std::shared_ptr<TMapObject>& object) {
  MapObject = object;
  dp = 1;
  // With `dp` already 1 the slot does not count as hidden during its delay, so the chapter cannot
  // move on early.
  p = 0;
  WaitTime = AppMilliSecs() + delay;
}

// `MapObject` is kept so that the icon can still be drawn on its way down; `HideNow` drops it.
void TMapBuyButton::Hide() {
  dp = 0;
}

void TMapBuyButton::HideNow() {
  MapObject = nullptr;
  dp = 0;
  p = 0;
  WaitTime = 0;
}

void TMapBuyButton::MoveIn() {
  dMovePer = 0;
}

void TMapBuyButton::MoveOut() {
  dMovePer = 1;
}
