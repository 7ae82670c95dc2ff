#pragma once

#include <memory>

#include "framework/core/object.h"

/// A value that swings between 0 and 1 without end at a speed per frame, turning on the
/// frame on which it reaches an end.
class TPulsar : public TObject {
 public:
  float p = 0;
  float dp = 0;
  float speed = 0;

  virtual float Update();
  /// The swing of `Update` over `frames` frame deltas, for an owner that keeps its own clock.
  float UpdateBy(float frames);

 protected:
  /// Once `p` has reached the end it heads for, heads for the other end.
  void TurnAtEnd();
};

/// `start` 0 or 1, or -1 for either at random.
std::shared_ptr<TPulsar> CreatePulsar(float speed, int start);
