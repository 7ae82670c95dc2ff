#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "platform/core/list.h"

/// One car that, after a random wait, drives from the start point `Dim` to its target,
/// growing or shrinking on the way and fading in and out at the ends, then waits again. Cars
/// marked sensitive do not set off while another of them is moving (short of 80 % of its
/// run), so two never start on top of each other.
class TBackgroundCar : public TBackgroundObject {
 public:
  TImagePtr Image;
  std::array<float, 2> Scale{0, 0};
  std::array<int, 2> Time{0, 0};
  std::array<float, 2> AlphaCorner{0, 0};
  float Speed = 0;
  float StartSpeed = 0;
  float SpeedDelta = 0;
  int TargetX = 0, TargetY = 0;
  float CurrX = 0, CurrY = 0;
  float CurrScale = 0;
  float CurrPer = 0;
  /// When the wait ends; 0 while the car runs.
  int WaitTime = 0;
  int isSensitive = 0;
  /// The background's sensitive cars, this one included; a car that is not sensitive keeps
  /// its own empty list.
  std::shared_ptr<TList<TBackgroundCar>> Sensitives = std::make_shared<TList<TBackgroundCar>>();

  int Free() override;
  int Reset() override;
  int Load() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;
  virtual int isMoving();
};
