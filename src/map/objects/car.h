#pragma once

#include <array>

#include "framework/core/object.h"
#include "platform/graphics/image.h"

/// One car on a road: it drives 2 pixels per drawn frame, not scaled by the frame delta,
/// mirrored to face its way, and kinds 0 and 1 switch between two pictures every 400 ms.
class TCar : public TObject {
 public:
  float x = 0;
  int y = 0;
  int Dir = 0;
  int n = 0;
  int DrawDir = 1;
  int Switch = 0;
  int SwitchTime = 0;

  static constexpr int kKinds = 11;
  /// The picture of each kind, handled at the middle of its bottom edge, 4 pixels above it.
  static inline std::array<TImagePtr, kKinds> CarImg{};
  /// The second picture of kinds 0 and 1; the other slots stay empty.
  static inline std::array<TImagePtr, kKinds> CarSecond{};
  static inline float Speed = 2.0f;

  /// Moves the car, draws it at the scroll offset and answers 1 once it has left the map.
  virtual int Draw(float mx);
};
