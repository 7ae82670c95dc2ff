#pragma once

#include <array>

#include "backgrounds/map/map_bird.h"
#include "framework/formats/block_file.h"
#include "framework/values/dim.h"

/// The bird route of a scrolling picture: flocks from the start area "Dim" to "TargetDim",
/// both taken as written, drawn at the offset given to `Draw`.
class TMapBirdRoute {
 public:
  virtual ~TMapBirdRoute() = default;

  /// Its birds, each a `TMapBird`.
  TList<TBackgroundBird> Birds;
  TDimPtr Dim;
  std::vector<TImagePtr> Images;
  TDimPtr Target;
  std::vector<String> Urls;
  std::array<float, 2> Speed{0, 0};
  std::array<int, 2> EmitTime{0, 0};
  int EmitDifTime = 0;
  std::array<int, 2> EmitAm{0, 0};
  int CurrTime = 0;
  int Rotation = 0;

  virtual int Free();
  virtual int Clear();
  virtual int OnLoad();
  virtual int LoadData(const TBlockFilePtr& block, const String& path);
  virtual int Draw(float offsetX);
  virtual int Update();
  virtual int Emit();
};
