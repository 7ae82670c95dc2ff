#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "backgrounds/objects/many_cars_obj.h"

/// A road on which side-view cars (`TManyCarsObj`) set off at random intervals from `StartX`
/// to `EndX` at the height `TheY`. The wheels of the three bodies sit where a fixed table
/// says; a fourth or later body in the list is never chosen, since it has no wheels.
class TBackgroundManyCars : public TBackgroundObject {
 public:
  static constexpr int kBodies = 3;

  std::vector<String> Urls;
  /// The bodies by index; one that failed to load stays empty and is drawn as nothing.
  std::vector<TImagePtr> Images;
  std::array<std::array<TImagePtr, 2>, kBodies> WheelImg{};
  std::array<std::array<std::array<int, 2>, 2>, kBodies> WheelDist{};
  TList<TManyCarsObj> Cars;
  std::array<int, 2> TimeStep{0, 0};
  int StartX = 0;
  int EndX = 0;
  int TheY = 0;
  int NextTime = 0;
  float DrawScaleX = 0;

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;
  int OnLoad() override;
  virtual int AddCar();
};
