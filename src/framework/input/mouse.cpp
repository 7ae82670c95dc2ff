/*
 * Takes a snapshot of the mouse at each update, works out its movement and tells whether it lies
 * in a rectangle. The position tests read the stored fields, so clear() affects every later caller
 * until the next update().
 */
#include "framework/input/mouse.h"

#include "framework/core/letterbox.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"

std::shared_ptr<TMouse> mouse;

namespace {
constexpr float kFarAway = -1000;
}  // namespace

void TMouse::clear() {
  leftPressed = rightPressed = midPressed = 0;
  leftHolded = rightHolded = midHolded = 0;
  x = kFarAway;
  y = kFarAway;
}

void TMouse::Custom() {
  isCustom = 1;
  HideMouse();
}

void TMouse::Normal() {
  isCustom = 0;
  ShowMouse();
}

void TMouse::update() {
  // Read before x, y and z are overwritten, as movement is new minus old: from 100 to 130 gives
  // 30.
  const float oldX = x;
  const float oldY = y;
  const float oldZ = z;
  x = AspectMouseX();
  if (isSpecialGraphicsOpen) x -= kLayoutXOnCanvas;
  y = AspectMouseY();
  leftPressed = MouseHit(kMouseLeft);
  rightPressed = MouseHit(kMouseRight);
  midPressed = MouseHit(kMouseMiddle);
  leftHolded = MouseDown(kMouseLeft) ? 1 : 0;
  rightHolded = MouseDown(kMouseRight) ? 1 : 0;
  midHolded = MouseDown(kMouseMiddle) ? 1 : 0;
  z = static_cast<float>(MouseZ());
  vx = x - oldX;
  vy = y - oldY;
  vz = z - oldZ;
}

void TMouse::draw() {
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetAlpha(1);
  if (isCustom) DrawImage(cur, x, y);
}

int TMouse::GetX() const {
  return Int(x);
}

int TMouse::GetY() const {
  return Int(y);
}

// Both edges count: rx 10 and rw 20 hold 10 to 30, so two rectangles sharing an edge both hold a
// mouse on it.
int TMouse::inRect(float rx, float ry, float rw, float rh) const {
  return rx <= x && x <= rx + rw && ry <= y && y <= ry + rh ? 1 : 0;
}

int TMouse::inDim(const TDim& rect) const {
  return inRect(rect.x, rect.y, rect.w, rect.h);
}
