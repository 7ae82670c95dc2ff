#pragma once

#include "app/scene/screen.h"

/// The level screen's base under the screen: no fields, only the screen's tunable values.
/// Nothing in the level screen reads the registered six; the bomb flag picks the book
/// power-up's form.
class MainGameSettings : public TScreen {
 public:
  static inline int LastPowerUpIsBomb = 1;
  static inline int PowerUpsAvailableDuringFight = 0;
  static inline int FightChipId = 1;
  /// "HP" is hit points.
  static inline float HPSpeed = 0.5f;
  static inline int OneStarScore = 40;
  static inline int TwoStarScore = 100;
  static inline int TriStarScore = 200;
};

/// Registers the level screen's tunables in their order: the six charge caps, the six values
/// above and the summary's two ratios.
void RegisterLevelTunables();
