#pragma once

#include <array>
#include <memory>

#include "platform/core/list.h"
#include "platform/graphics/image.h"

/// One side-view car of a road: its body crosses from `StartX` to `targetX` while its two
/// wheels turn; it leaves its owner's list the frame after it arrives. It is drawn opaque,
/// whatever the background's alpha.
class TManyCarsObj : public std::enable_shared_from_this<TManyCarsObj> {
 public:
  virtual ~TManyCarsObj() = default;

  /// The owner's list of cars; it does not own it.
  TList<TManyCarsObj>* List = nullptr;
  TImagePtr img;
  std::array<int, 2> WheelX{0, 0};
  std::array<int, 2> WheelY{0, 0};
  std::array<TImagePtr, 2> WheelImg{};
  float Rotation = 0;
  float x = 0, y = 0;
  float StartX = 0;
  float targetX = 0;
  float Per = 0;
  float Speed = 0;
  int DrawScaleX = 0;

  virtual int Draw();
  virtual int Destroy();
};
