#pragma once

#include <array>

#include "map/draw/map_draw_image.h"

/// A murder scene with two police lights over its picture, each turning red and blue every
/// 400 ms, the two 200 ms apart. A picture marked "No" shows no lights.
class TMapMurder : public TMapDrawImage {
 public:
  /// 0 red, 1 blue.
  int Light1 = 0;
  int Light2 = 0;
  int Light1Time = 0;
  int Light2Time = 0;

  /// The red light, then the blue one, with centred handles.
  static inline std::array<TImagePtr, 2> LightImage{};

  void Prepare() override;
  void OnDraw2() override;
  void OnUpdate() override;
  String GetType() override { return "MURDER"; }
};
