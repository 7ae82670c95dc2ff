#pragma once

#include <memory>

#include "level/flying/fly_object.h"
#include "platform/graphics/image.h"

class TParticlePackage;

/// The book power-up's other form: an image that spins, grows and fades over 2000 ms while
/// streaming orbiting particles. The book makes one where it takes every chip of a kind, which
/// it does only while `MainGameSettings::LastPowerUpIsBomb` is 0.
class TFlyTool6Effect : public TAdvFlyObject {
 public:
  static inline std::shared_ptr<TParticlePackage> ToolPackage;

  TImagePtr img;
  int PartTime = 0;

  void OnUpdate() override;
  void OnDraw() override;
  virtual void Generate();
};

std::shared_ptr<TFlyTool6Effect> CreateFlyTool6Effect(const TImagePtr& image, int x, int y);
