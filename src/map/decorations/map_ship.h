#pragma once

#include "framework/values/pulsar.h"
#include "map/draw/map_draw_image.h"

/// A ship that rocks: it sinks up to 2 pixels and comes back each time its phase crosses
/// from one end to the other, at a random pace. It draws without the picture's extra
/// opacity, glow copy or extra layers; its build glows still rise.
class TMapShip : public TMapDrawImage {
 public:
  TMapShip();
  std::shared_ptr<TPulsar> Per;
  /// Made like `Per`; nothing reads it.
  std::shared_ptr<TPulsar> Hor;

  void OnDraw() override;
  String GetType() override { return "SHIP"; }
};
