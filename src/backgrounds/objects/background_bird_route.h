#pragma once

#include <array>

#include "backgrounds/core/background_object.h"
#include "backgrounds/objects/background_bird.h"

/// Flocks of birds sent at random intervals from the start area `Dim` to the target area
/// "TargetDim" (taken as written, without the canvas shift). A bird that would not move (speed
/// 0 or less) is not sent, and without a loadable picture no flock flies.
class TBackgroundBirdRoute : public TBackgroundObject {
 public:
  TList<TBackgroundBird> Birds;
  std::vector<TImagePtr> Images;
  TDimPtr Target;
  std::vector<String> Urls;
  std::array<float, 2> Speed{0, 0};
  std::array<int, 2> EmitTime{0, 0};
  int EmitDifTime = 0;
  std::array<int, 2> EmitAm{0, 0};
  int CurrTime = 0;
  int Rotation = 0;

  int Free() override;
  int LoadData(const TBlockFilePtr& block, const String& path) override;
  int Draw() override;
  int Update() override;
  int OnLoad() override;
  virtual int Emit();
};

/// Reads the keys of a bird route into its parts (shared with the map's bird route).
void ReadBirdRouteKeys(const TBlockFilePtr& block, const String& path, TDimPtr& target,
                       std::array<float, 2>& speed, int& rotation, std::array<int, 2>& emitTime,
                       int& emitDifTime, std::array<int, 2>& emitAm, std::vector<String>& urls);
/// Makes one bird of a flock: a background's route and the map's each fly birds of their own.
using TBirdMaker = std::shared_ptr<TBackgroundBird> (*)();
/// One flock from the start area to the target area into the list.
void EmitFlock(TList<TBackgroundBird>& birds, const std::vector<TImagePtr>& images,
               const TDim& start, const TDim& target, const std::array<float, 2>& speed,
               int rotation, int emitDifTime, const std::array<int, 2>& emitAm,
               TBirdMaker makeBird);
