#pragma once

#include <array>

#include "effects/particles/particle_package.h"
#include "framework/formats/block_file.h"
#include "framework/values/dim.h"

/// The waterfall of a scrolling picture: drops leave the ellipse `Dim` on cubic curves that
/// first bend to one side ("Side" 1 right, 2 left) and then fall, their ends moved by
/// "Turn"; drawn at the offset given to `Draw`.
class TMapWaterFall {
 public:
  virtual ~TMapWaterFall() = default;

  TDimPtr Dim;
  TParticlePackagePtr Package;
  std::array<float, 2> Dist{0, 0};
  std::array<int, 2> LifeTime{0, 0};
  int EmitTime = 0;
  int EmitCount = 0;
  float Spread = 0;
  int Size = 0;
  int Turn = 0;
  int Side = 0;
  int mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
  int PartTime = 0;

  virtual int Free();
  virtual int Clear();
  virtual int LoadData(const TBlockFilePtr& block, const String& path);
  virtual int Draw(float offsetX);
  virtual int Update();
};
