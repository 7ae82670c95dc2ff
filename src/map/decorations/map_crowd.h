#pragma once

#include "map/draw/map_draw_image.h"

/// A restless crowd: it rises and sinks within one pixel of its place, turning every second.
class TMapCrowd : public TMapDrawImage {
 public:
  int BaseX = 0;
  int BaseY = 0;
  int Time = 0;
  int Switch = 0;
  int dBaseY = 0;
  float ady = 0;
  /// Whether the base has been taken; a loaded x of 0 is a real place.
  bool BaseTaken = false;

  void OnUpdate() override;
  String GetType() override { return "CROWD"; }
};
