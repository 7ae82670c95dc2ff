#pragma once

#include <memory>

#include "framework/values/dim.h"
#include "platform/graphics/image.h"

/// The mouse as the whole game reads it during a frame: the position in layout coordinates,
/// its movement since the last update, the wheel, and the presses and holds of the three
/// buttons. It is refreshed once per frame, before any screen reads it, and can be cleared
/// once a click has been acted on, so that nothing else reacts to it in that frame.
class TMouse : public TObject {
 public:
  TImagePtr cur;
  int leftPressed = 0;
  int rightPressed = 0;
  int midPressed = 0;
  int leftHolded = 0;  // "held"
  int rightHolded = 0;
  int midHolded = 0;
  int leftTime = 0;
  int byloLeft = 0;  // "was left"
  int isCustom = 0;
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
  float z = 0;
  float vz = 0;

  /// Drops the presses and holds and moves the position far outside every rectangle until
  /// the next update.
  void clear();
  void Custom();
  void Normal();
  void update();
  void draw();
  int GetX() const;
  int GetY() const;
  /// 1 when the rectangle, edges included, holds the mouse.
  int inDim(const TDim& rect) const;
  int inRect(float rx, float ry, float rw, float rh) const;
};

/// The one mouse state, made at start-up.
extern std::shared_ptr<TMouse> mouse;
