#pragma once

#include <memory>

#include "framework/values/pulsar.h"

class TM3Chip;
struct TM3Img;

/// One suggested swap: two arrows that pulse between the two chips, fade in, and fade out
/// 3000 ms after they were made, at the next left click or when sent away. The host holds,
/// draws and drops it.
class TSwapHint {
 public:
  /// The arrow image, loaded by the level screen.
  static std::shared_ptr<TM3Img> arrow;
  /// How far each arrow swings towards the other chip, in pixels.
  static constexpr float Dist = 16.0f;

  TSwapHint();
  virtual ~TSwapHint() = default;

  std::shared_ptr<TM3Chip> Chip1;
  std::shared_ptr<TM3Chip> Chip2;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int rot1 = 0;
  int rot2 = 0;
  /// The arrows' swings, each from 1 towards 0 first.
  std::shared_ptr<TPulsar> p1 = CreatePulsar(0.025f, 1);
  std::shared_ptr<TPulsar> p2 = CreatePulsar(0.025f, 1);
  int Time = 0;
  float Alpha = 0;
  float dAlpha = 1;

  virtual void Set(const std::shared_ptr<TM3Chip>& chip1, const std::shared_ptr<TM3Chip>& chip2);
  /// Advances and draws the hint; true once it has faded out completely.
  virtual bool Draw();
  virtual bool Update();
  virtual void Hide() { Time = 0; }
};
