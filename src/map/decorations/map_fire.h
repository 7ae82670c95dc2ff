#pragma once

#include <array>

#include "effects/particles/particle_package.h"
#include "map/draw/map_draw_obj.h"

class TParticle;

/// A fire point: every 150 ms it throws two flames into its own package, in one of three
/// patterns (a wide fire, a slanting line, a point fire, which also shows the fire picture),
/// and draws them over itself dimmed by its own alpha, so a hidden fire shows nothing. Any
/// other pattern shows nothing at all. It has no picture of its own and no glows.
class TMapFire : public TMapDrawObj {
 public:
  TMapFire();
  TParticlePackagePtr Package;
  int PartTime = 0;
  /// Nothing sets it.
  TParticle* Part = nullptr;
  int FireType = 0;

  /// The picture of the point fire, with its handle at (31, 49).
  static inline std::array<TImagePtr, 1> FireImage{};

  int isOver() override;
  void OnDraw() override;
  void OnUpdate() override;
  void OnLoad(const TBlockFilePtr& block) override;
  void OnSave(const TBlockFilePtr& block) override;
  String GetType() override { return "FIREPOINT"; }
};
