#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "effects/particles/emitters.h"

/// A fire: flames rising from the ellipse `Dim` (centre and radii) within a range of
/// directions, in one of three sizes ("Type" 0 standard, 1 small, 2 tiny); the standard fire
/// also sends up dark smoke. Flames use the light pool of its package, smoke the alpha pool.
class TBackgroundFirePlace : public TBackgroundObject {
 public:
  TParticlePackagePtr Package;
  int EmitPerOne = 0;
  int EmitTime = 0;
  int CurrTIme = 0;  // sic: the time of the next emission
  /// Screen degrees: the file's values less 90, so 0 in the file points up.
  std::array<float, 2> EmitDir{0, 0};
  std::array<float, 2> EmitDist{0, 0};
  int FireType = 0;

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;
  virtual int Standard_Emit();
  virtual int Small_Emit();
  virtual int Tiny_Emit();
  virtual int EmitSmoke();

 private:
  // The look of a flame of one size.
  struct TFlameLook {
    TSpan scaleFrom, scaleTo;
    bool redToOrange;
    int lifeMin, lifeMax;
  };
  void EmitFlame(const TFlameLook& look);
};
