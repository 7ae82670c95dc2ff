/*
 * Ties program variables to the names the tunables file uses. RunVelmora calls this before
 * InitSequence applies the file, and a new entry belongs here for the same reason: a name
 * registered after that moment keeps its built-in value.
 */
#include "app/motion/orvel_pop_up.h"
#include "app/sound/sound_cues.h"
#include "app/tunables/global_vars.h"
#include "frontend/profile/profile_map.h"
#include "frontend/windows/profiles.h"
#include "level/screen/main_game_settings.h"
#include "map/screen/map_buy_window.h"
#include "match3/board/tile.h"
#include "startup/startup.h"

int RegisterTunables() {
  Register_BoolVar(ProfilesSettings::AutoProfileCreate, "AutoProfileCreate");
  Register_BoolVar(TM3Tile::CrushTilesEffect, "CRUSHTILESEFFECT");
  Register_FloatVar(TOrvelPopUp::PopUpFadeSpeed, "POPUPDARKFADESPEED");
  Register_FloatVar(TOrvelPopUp::OrvelPopUpSpeed, "POPUPSHOWSPEED");
  RegisterLevelTunables();
  // In the file's names the digit sits in the middle, in the variables' names at the end:
  // PowerUpUnlocker1 is set by "PowerUp1Unlocker".
  Register_IntVar(TMapBuyWindow::PowerUpUnlocker1, "PowerUp1Unlocker");
  Register_IntVar(TMapBuyWindow::PowerUpUnlocker2, "PowerUp2Unlocker");
  Register_IntVar(TMapBuyWindow::PowerUpUnlocker3, "PowerUp3Unlocker");
  Register_IntVar(TMapBuyWindow::PowerUpUnlocker4, "PowerUp4Unlocker");
  Register_IntVar(TMapBuyWindow::PowerUpUnlocker5, "PowerUp5Unlocker");
  Register_BoolVar(isMusicContinued, "isMusicContinued");
  RegisterStoryTunables();
  return 0;
}
