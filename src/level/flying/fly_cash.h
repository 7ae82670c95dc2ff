#pragma once

#include <memory>

#include "level/flying/fly_object.h"
#include "platform/graphics/image.h"

/// A coin from a worn tile layer to the money counter: it pops up 24 pixels onto its start,
/// then accelerates to the counter, sparkling all the way, and adds one coin when it arrives.
class TFlyingCash : public TAdvFlyObject {
 public:
  static inline TImagePtr img;
  /// Where the coins fly to.
  static constexpr int kCounterX = 450;
  static constexpr int kCounterY = 24;

  int PartTime = 0;

  void OnDraw() override;
  void UpdateObject() override;
  void UpdatePosition() override;
  void OnDestroy() override;
};

std::shared_ptr<TFlyingCash> CreateFlyingCash(int x, int y);
