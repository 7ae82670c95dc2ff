#pragma once

#include <memory>

#include "level/flying/fly_object.h"

class TM3Chip;
class TM3ChipData;

/// A chip of a reshuffle: it makes one turn around the centre of the layout at its own
/// distance, slowing towards the end, while its old kind fades into its new one, and becomes
/// a chip of the new kind where it started.
class TFlyOutAndFlyInChip : public TAdvFlyObject {
 public:
  static constexpr int Cx = 512;
  static constexpr int Cy = 384;

  std::shared_ptr<TM3Chip> Chip;
  TM3ChipData* CurrCD = nullptr;
  TM3ChipData* NextCD = nullptr;
  float Dist = 0;
  float Angle = 0;
  /// The turn's direction ("Dir"), 1 or −1.
  float DIr = 1;

  void UpdatePosition() override;
  void OnDraw() override;
  void OnDestroy() override;
  void Detach() override;
};

std::shared_ptr<TFlyOutAndFlyInChip> CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip,
                                                              TM3ChipData* newChipData, int x,
                                                              int y, int delay, int flyTime);
