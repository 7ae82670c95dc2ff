#pragma once

#include <memory>

#include "platform/core/list.h"
#include "platform/graphics/image.h"

/// One bird of a flock: after its start delay it flies a straight line from (x1, y1) to
/// (x2, y2), fading in over the first tenth and out over the last, and leaves its route's
/// list the frame after it arrives.
class TBackgroundBird : public std::enable_shared_from_this<TBackgroundBird> {
 public:
  virtual ~TBackgroundBird() = default;

  /// The route's list of birds; it does not own it.
  TList<TBackgroundBird>* list = nullptr;
  TImagePtr img;
  float x = 0, y = 0;
  float p = 0;
  float x1 = 0, y1 = 0;
  float x2 = 0, y2 = 0;
  float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
  float Rot = 0;
  float Speed = 0;
  float Alpha = 0;
  int StartTime = 0;

  virtual int Free();
  /// Moves and draws the bird, `offsetX` to the right of its place.
  virtual int Draw(float offsetX = 0);
  virtual int Update();
  virtual int Destroy();
};
