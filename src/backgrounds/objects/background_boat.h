#pragma once

#include "backgrounds/core/background_object.h"

/// A boat on the water: one picture that rocks by up to `Angle` degrees and bobs by up to
/// `Move` pixels on two independent swings that ease at their turns.
class TBackgroundBoat : public TBackgroundObject {
 public:
  float Angle = 0;
  float AngleSpeed = 0;
  float AnglePer = 0;
  float dAnglePer = 0;
  float Move = 0;
  float MoveSpeed = 0;
  float MovePer = 0;
  float dMovePer = 0;
  float CurrAngle = 0;
  float CurrMove = 0;
  int hx = 0, hy = 0;
  TImagePtr Image;

  int Free() override;
  int Load() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;
};
