#pragma once

#include <memory>

#include "level/flying/fly_object.h"

class TM3Chip;

/// A board chip in flight with eased alpha, scale and rotation; the chip points back at it
/// until it lands. Nothing in the game makes one.
class TM3FlyingChip : public TAdvFlyObject {
 public:
  std::shared_ptr<TM3Chip> Chip;

  void OnDraw() override;
  void OnDestroy() override;
  void Detach() override;
};

std::shared_ptr<TM3FlyingChip> CreateM3FlyingChip(const std::shared_ptr<TM3Chip>& chip, int x1,
                                                  int y1, int x2, int y2, int flyTime, float startA,
                                                  float endA, float startRot, float endRot,
                                                  float startS, float endS);
