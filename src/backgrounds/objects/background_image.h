#pragma once

#include "backgrounds/core/background_object.h"

/// A picture that stands still, drawn with its scale, rotation, colour and alpha, or scrolls
/// sideways without end ("Speed" pixels a frame), drawn twice side by side, plain and opaque.
/// A picture that failed to load draws nothing and does not scroll.
class TBackgroundImage : public TBackgroundObject {
 public:
  int Flags = -1;
  TImagePtr Image;
  float Speed = 0;
  float MoveX = 0;

  int Free() override;
  int Load() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;
};
