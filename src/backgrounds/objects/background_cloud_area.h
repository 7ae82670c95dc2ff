#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "backgrounds/objects/cloud_obj.h"

/// A band of sky (`Dim`) across which clouds drift at random intervals. A cloud whose speed
/// comes out 0 or less is not released: it would never be seen nor leave. Without a loadable
/// picture no cloud is released.
class TBackgroundCloudArea : public TBackgroundObject {
 public:
  std::unique_ptr<TList<TCloudObj>> Objects = std::make_unique<TList<TCloudObj>>();
  std::vector<TImagePtr> Images;
  std::vector<String> Urls;
  std::array<int, 2> EmitTime{0, 0};
  int EmitPerOnce = 0;
  std::array<float, 2> Speed{0, 0};
  std::array<float, 2> Alpha{0, 0};
  int CurrTime = 0;

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  /// The timed emission, in the place of the base's `Update`.
  int Update() override { return update(); }
  virtual int update();
  int OnLoad() override;

 protected:
  /// Makes one cloud: a background's band and the map's each release clouds of their own.
  using TCloudMaker = std::shared_ptr<TCloudObj> (*)();
  /// Releases one emission of clouds whose y is `top` plus up to the band's height.
  void EmitClouds(float top, TCloudMaker makeCloud);
};

/// Reads the keys of a cloud band (shared with the map's cloud band).
void ReadCloudKeys(const TBlockFilePtr& block, std::array<float, 2>& speed,
                   std::array<float, 2>& alpha, std::array<int, 2>& emitTime, int& emitPerOnce);
