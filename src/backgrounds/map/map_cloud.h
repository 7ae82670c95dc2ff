#pragma once

#include "backgrounds/map/cloud_obj2.h"
#include "backgrounds/objects/background_cloud_area.h"

/// The cloud band of a scrolling picture: as a background's cloud band, with its "Dim" taken
/// as written and its clouds placed from y 0 to the band's height, drawn at the offset
/// given to `Draw2`. Its own `Draw` draws nothing. A picture that fails to load ends the
/// program.
class TMapCloud : public TBackgroundCloudArea {
 public:
  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int update() override;
  int OnLoad() override;
  int Draw() override { return 0; }
  virtual int Clear();
  virtual int Draw2(float offsetX);
};
