#pragma once

#include <array>

#include "app/scene/app_obj.h"

/// One step of the eight slide directions, clockwise from the top-left corner (y grows
/// downward): up-left, up, up-right, right, down-right, down, down-left, left.
struct TMoveDirection {
  float x;
  float y;
};
inline constexpr std::array<TMoveDirection, 8> MoveDirections{
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

/// The base of every widget: its size, which is also its click area and the distance it
/// slides, and one kind of motion. The widget slides in to its home position from one of
/// the eight directions, or out from home toward one of them, by one of its own widths and
/// heights, after a delay on the application clock, with eased progress. At the end of a
/// slide out it stays where it is; hiding it is the owner's business.
class TGameUI : public TAppObj {
 public:
  int w = 0;
  int h = 0;
  float MoveInSpeed = 0;
  float MovePer = 0;
  /// Application-clock time before which a started slide waits.
  int DelayTime = 0;
  float Ax = 0;
  float Ay = 0;
  float StandardX = 0;
  float StandardY = 0;
  float StartX = 0;
  float StartY = 0;
  float EndX = 0;
  float EndY = 0;
  bool isMovingIn = false;
  bool isMovingOut = false;

  /// Records the current local position as home.
  virtual void Init();
  /// True while a slide is pending or running.
  virtual bool isMoving();
  virtual void UpdateUIType();
  /// `direction` is an index into MoveDirections, `delay` in milliseconds.
  virtual void MoveIn(int direction, float speed, int delay);
  virtual void MoveOut(int direction, float speed, int delay);

 private:
  void StartMove(int direction, float speed, int delay);
};

/// A widget base that adds nothing; nothing in the game makes one.
class TGameObject : public TGameUI {};
