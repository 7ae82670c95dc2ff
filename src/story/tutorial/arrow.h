#pragma once

#include "platform/graphics/image.h"

/// A tutorial arrow that bobs up to 30 pixels back and forth along its direction and pulses
/// in size; it animates whenever it is drawn.
class TArrow {
 public:
  virtual ~TArrow() = default;
  int x = 0;
  int y = 0;
  float per = 0;
  float dPer = 0;
  /// Degrees.
  float rot = 0;

  static inline TImagePtr arrow;

  virtual void draw(float alpha);
  virtual void update();
};
