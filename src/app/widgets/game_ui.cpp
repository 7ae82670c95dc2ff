/*
 * Slides a widget between its home position and a point one widget size away. Init must record
 * home first, MoveIn or MoveOut then sets the two end points, and UpdateUIType advances the
 * position on each call until progress reaches 1.
 */
#include "app/widgets/game_ui.h"

#include "app/system/app_clock.h"
#include "framework/core/frame_delta.h"
#include "platform/core/math.h"

void TGameUI::Init() {
  StandardX = GetX();
  StandardY = GetY();
}

bool TGameUI::isMoving() {
  return isMovingIn || isMovingOut;
}

void TGameUI::StartMove(int direction, float speed, int delay) {
  DelayTime = AppMilliSecs() + delay;
  const auto& step = MoveDirections.at(static_cast<std::size_t>(direction));
  Ax = step.x;
  Ay = step.y;
  MoveInSpeed = speed;
  MovePer = 0;
}

void TGameUI::MoveIn(int direction, float speed, int delay) {
  StartMove(direction, speed, delay);
  EndX = StandardX;
  EndY = StandardY;
  // With direction 7, which is (-1, 0), and a width of 200, the slide starts 200 to the left of
  // home.
  StartX = StandardX + Ax * static_cast<float>(w);
  StartY = StandardY + Ay * static_cast<float>(h);
  SetXY(StartX, StartY);
  isMovingIn = true;
}

void TGameUI::MoveOut(int direction, float speed, int delay) {
  StartMove(direction, speed, delay);
  StartX = StandardX;
  StartY = StandardY;
  EndX = StandardX + Ax * static_cast<float>(w);
  EndY = StandardY + Ay * static_cast<float>(h);
  SetXY(StartX, StartY);
  isMovingOut = true;
}

void TGameUI::UpdateUIType() {
  if (!isMovingIn && !isMovingOut) return;
  if (AppMilliSecs() < DelayTime) return;
  // The flags fall one update after the end position was set, so isMoving still holds on the
  // arrival update.
  if (MovePer == 1) {
    isMovingIn = false;
    isMovingOut = false;
    return;
  }
  MovePer += MoveInSpeed * delta;
  if (MovePer > 1) MovePer = 1;
  // The sine slows the arrival: at half progress it is about 0.71.
  const float e = Sin(90 * MovePer);
  SetXY(StartX + (EndX - StartX) * e, StartY + (EndY - StartY) * e);
}
