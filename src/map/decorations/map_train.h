#pragma once

#include "map/draw/map_draw_image.h"

/// A train that arrives, stands in its station, leaves speeding up and waits off the map
/// for 3 seconds before it comes again, puffing smoke every 150 ms while it is on the map.
class TMapTrain : public TMapDrawImage {
 public:
  float per = 0;
  /// While nonzero, the train waits off the map until this time.
  int Timex = 0;
  int PuffTime = 0;

  /// The share of a run spent arriving, and the share at whose end it leaves.
  static inline float IntoStation = 0.1f;
  static inline float StationWait = 0.2f;

  void OnUpdate() override;
  String GetType() override { return "TRAIN"; }
  virtual void Puff();
  /// The point at t of the quadratic curve from a to b with control point c.
  static float CountBezier(float a, float b, float c, float t);
};
