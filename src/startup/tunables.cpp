#include "app/motion/orvel_pop_up.h"
#include "app/sound/sound_cues.h"
#include "app/tunables/global_vars.h"
#include "match3/board/tile.h"
#include "startup/startup.h"

int RegisterTunables() {
  Register_BoolVar(TM3Tile::CrushTilesEffect, "CRUSHTILESEFFECT");
  Register_FloatVar(TOrvelPopUp::PopUpFadeSpeed, "POPUPDARKFADESPEED");
  Register_FloatVar(TOrvelPopUp::OrvelPopUpSpeed, "POPUPSHOWSPEED");
  Register_BoolVar(isMusicContinued, "isMusicContinued");
  return 0;
}
