#pragma once

#include <functional>
#include <memory>

#include "level/flying/fly_object.h"

class TM3ChipData;

/// A chip kind flying along a path whose end function receives the kind. Nothing in the game
/// makes one.
class TFlyChip : public TAdvFlyObject {
 public:
  TM3ChipData* Chip = nullptr;
  std::function<void(TM3ChipData&)> AtEndChipFunc;

  void OnDraw() override;
  void OnDestroy() override;
};

std::shared_ptr<TFlyChip> CreateFlyChip(TM3ChipData& chip, int x1, int y1, int x2, int y2,
                                        int flyTime, std::function<void(TM3ChipData&)> atEnd);
