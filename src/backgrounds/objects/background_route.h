#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "backgrounds/objects/route_obj.h"

/// Pictures sent at random intervals along a fixed track, such as carts on a road or barges
/// on a river; every key of the track has its x shifted into the layout, its control points
/// are used as written. Without a track key, a loadable picture or a forward speed it sends
/// nothing.
class TBackgroundRoute : public TBackgroundObject {
 public:
  TList<TRouteObj> Objects;
  std::vector<TImagePtr> Images;
  std::vector<String> Urls;
  std::vector<int> hx;
  std::vector<int> hy;
  TTrackPtr Track;
  float Speed = 0;
  std::array<int, 2> EmitTime{0, 0};
  float MinP = 0;
  float MaxP = 0;
  int CurrTime = 0;

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;
  int OnLoad() override;
};
