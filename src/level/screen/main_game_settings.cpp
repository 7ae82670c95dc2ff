#include "level/screen/main_game_settings.h"

#include "app/tunables/global_vars.h"

void RegisterMainGameTunables() {
  Register_BoolVar(MainGameSettings::PowerUpsAvailableDuringFight, "PowerUpsAvailableDuringFight");
  Register_IntVar(MainGameSettings::FightChipId, "FightChipId");
  Register_FloatVar(MainGameSettings::HPSpeed, "PlayerHitPointsSpeed");
  Register_IntVar(MainGameSettings::OneStarScore, "OneStarScore");
  Register_IntVar(MainGameSettings::TwoStarScore, "TwoStarScore");
  Register_IntVar(MainGameSettings::TriStarScore, "TriStarScore");
}
