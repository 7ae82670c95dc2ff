#pragma once

#include <memory>

#include "level/flying/fly_object.h"

class TM3ChipData;

/// A chip kind falling away under acceleration with no flight time, ending once it is below
/// y 800. ("Odpad" is "falling off".) Nothing in the game makes one.
class TFlyOdpadChip : public TFlyObject {
 public:
  static constexpr float kGravity = 0.5f;
  static constexpr float kBottom = 800;

  TM3ChipData* Chip = nullptr;
  float vx = 0;
  float vy = 0;

  void UpdatePer() override;
  void UpdatePosition() override;
  void OnDraw() override;
};

std::shared_ptr<TFlyOdpadChip> CreateFlyOdpadChip(TM3ChipData& chip, int x, int y, float vx,
                                                  float vy);
