/*
 * Links static variables of the power-up, level screen and summary classes to text names, all in
 * one call.
 */
#include "level/screen/main_game_settings.h"

#include "app/tunables/global_vars.h"
#include "level/powerups/power_up_obj.h"
#include "level/windows/summary.h"

void RegisterLevelTunables() {
  for (int i = 0; i < 6; ++i) {
    // The index counts from 0 but the name from 1: entry 0 is registered as PowerUp1CollectNeed
    // and entry 5 as PowerUp6CollectNeed.
    Register_IntVar(TPowerUpObj::PowerMaxCollect[static_cast<std::size_t>(i)],
                    "PowerUp" + String::FromInt(i + 1) + "CollectNeed");
  }
  Register_BoolVar(MainGameSettings::PowerUpsAvailableDuringFight, "PowerUpsAvailableDuringFight");
  Register_IntVar(MainGameSettings::FightChipId, "FightChipId");
  Register_FloatVar(MainGameSettings::HPSpeed, "PlayerHitPointsSpeed");
  Register_IntVar(MainGameSettings::OneStarScore, "OneStarScore");
  Register_IntVar(MainGameSettings::TwoStarScore, "TwoStarScore");
  Register_IntVar(MainGameSettings::TriStarScore, "TriStarScore");
  Register_FloatVar(TSummary::ScoreToGoldRatio, "ScoreToGoldRatio");
  Register_FloatVar(TSummary::TimeToGoldRatio, "TimeToGoldRatio");
}
