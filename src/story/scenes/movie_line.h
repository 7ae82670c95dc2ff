#pragma once

#include <array>
#include <memory>

#include "platform/core/list.h"
#include "platform/graphics/image.h"

/// One flickering film scratch over a story picture: a vertical line that fades in and out
/// over its short life, drifts sideways and blinks. New lines are added every 250 to
/// 300 ms while a story screen is drawn; each takes itself out when its life is over.
class TMovieLine {
 public:
  int n = 0;
  float x = 0;
  float MoveDist = 0;
  float Alpha = 0;
  float Per = 0;
  float PerSpeed = 0;
  int BlinkSwitch = 0;
  int BlinkTime = 0;

  static inline std::array<TImagePtr, 2> MovieLine;
  static inline TList<TMovieLine> List;
  static inline int AddTime = 0;

  /// Adds a line when one is due, then draws every line.
  static void UpdateAll();
  void Destroy();
  void Draw();
};

/// A new line at a random place, with a random drift, speed and image.
std::shared_ptr<TMovieLine> CreateMovieLine();
