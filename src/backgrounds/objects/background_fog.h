#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "backgrounds/objects/fog_obj.h"

/// A band of drifting mist: at random intervals it releases a few patches (`TFogObj`) of its
/// pictures at random places of its rectangle; each shows for a random time and then fades
/// out and is removed. Without a loadable picture it releases none.
class TBackgroundFog : public TBackgroundObject {
 public:
  std::unique_ptr<TList<TFogObj>> Objects = std::make_unique<TList<TFogObj>>();
  std::vector<TImagePtr> Images;
  std::vector<String> Urls;
  /// Interval minimum and maximum, visible time minimum and maximum (ms).
  std::array<int, 4> EmitTime{0, 0, 0, 0};
  int EmitPerOnce = 0;
  std::array<float, 2> Speed{0, 0};
  std::array<float, 2> Alpha{0, 0};
  std::array<float, 2> Scale{0, 0};
  int CurrTime = 0;

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int OnLoad() override;
  int Draw() override;
  /// The timed emission, in the place of the base's `Update`.
  int Update() override { return update(); }
  int update();
};
