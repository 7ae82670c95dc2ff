#pragma once

#include <memory>

#include "level/flying/fly_object.h"

class TM3ChipData;

/// A chip kind spinning up to 1440 degrees on its way and bursting into an explosion ring
/// where it ends. Nothing in the game makes one.
class TFlyAttackChip : public TAdvFlyObject {
 public:
  TM3ChipData* Chip = nullptr;

  void OnDraw() override;
  void OnDestroy() override;
};

std::shared_ptr<TFlyAttackChip> CreateFlyAttackChip(TM3ChipData& chip, int x1, int y1, int x2,
                                                    int y2, int flyTime);
