#pragma once

#include "map/draw/map_draw_image.h"

/// Prisoners led away: over a cycle of about 400 frames the group fades in on the spot,
/// walks 128 pixels to the left, fading out over the last fifth, and starts again.
class TMapPrisoners : public TMapDrawImage {
 public:
  /// The loaded x, taken on the first update.
  int BaseX = 0;
  float per = 0;
  /// Whether `BaseX` has been taken; a loaded x of 0 is a real place.
  bool BaseTaken = false;

  void OnUpdate() override;
  String GetType() override { return "PRISONERS"; }
};
