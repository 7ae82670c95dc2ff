#pragma once

#include <memory>

#include "level/flying/fly_object.h"

class TM3ChipData;
class TPowerUpObj;

/// A cleared chip on its way to the power-up button that collects its kind: it turns once and
/// fades at the end, and charges the button by one when it arrives.
class TFlyCollectChip : public TFlyObject {
 public:
  /// The catalogue's chip kind; the catalogue lives for the run.
  TM3ChipData* Chip = nullptr;
  /// The button; the six buttons live for the run.
  TPowerUpObj* Target = nullptr;
  float Alpha = 0;
  float Rotation = 0;

  void OnUpdate() override;
  void OnDraw() override;
  void OnDestroy() override;
};

std::shared_ptr<TFlyCollectChip> CreateFlyCollectChip(TM3ChipData& chip, TPowerUpObj& button, int x,
                                                      int y);
