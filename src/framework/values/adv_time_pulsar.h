#pragma once

#include <array>
#include <memory>

#include "framework/values/pulsar.h"

/// A pulsar in four phases of given lengths: it rises from 0 to 1, holds 1, falls to 0 and
/// holds 0, and starts again.
class TAdvTimePulsar : public TPulsar {
 public:
  static constexpr int kRise = 0;
  static constexpr int kShow = 1;
  static constexpr int kLieDown = 2;
  static constexpr int kHide = 3;

  int State = kRise;
  std::array<int, 4> Time = {0, 0, 0, 0};

  float Update() override;
  /// Advances toward the target over the duration and keeps the value within 0…1.
  void UpdatePer(int duration);
  float Update_Raise();  // "rise"
  float Update_Show();
  float Update_LieDown();
  float Update_Hide();
};

std::shared_ptr<TAdvTimePulsar> CreateAdvTimePulsar(int raise, int show, int lieDown, int hide);
