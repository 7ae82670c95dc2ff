/*
 * Prepares the level classes' shared values, builds the level screen with its links to the rest of
 * the game, and releases all of it again. The links look the screen up through the global
 * `MainGame` at each call, so they follow its replacement or release.
 */
#include "level/screen/level_values.h"

#include "backgrounds/core/background.h"
#include "effects/particles/particle_package.h"
#include "frontend/profile/game_links.h"
#include "level/captions/caption.h"
#include "level/captions/captions_loader.h"
#include "level/captions/phased_captions.h"
#include "level/flying/fly_bomb.h"
#include "level/flying/fly_cash.h"
#include "level/flying/fly_enemy_attack.h"
#include "level/flying/fly_tool6_effect.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/main_game.h"
#include "level/windows/in_game_menu.h"
#include "level/windows/lose_pop_up.h"
#include "level/windows/summary.h"
#include "level/windows/summary_star.h"
#include "match3/game/game.h"
#include "match3/level/level.h"

void InitLevelClassValues() {
  TFlyEnemyAttack::Package = CreateParticlePackage(1000);
  TFlyTool6Effect::ToolPackage = CreateParticlePackage(1500);
  TCaption::img = {};
  TBeginCaption::pe = {};
  TBeginGoCaption::pe = {};
  TWinCaption::pe = {};
  TPowerUpObj::ResImage = {};
  TPowerUpObj::PowerAvailableAtLevel = {};
}

void ReleaseLevelObjects() {
  // Flights go first, while the chips and tiles that point back at them can still be reached and
  // released from them.
  ClearFlyObjects();
  CaptionsList.Clear();
  SummaryStarsList.Clear();
  // The level and the game are reached through `MainGame`, so this has to come before it is reset.
  if (MainGame) {
    if (MainGame->Level) MainGame->Level->Free();
    if (MainGame->Game) MainGame->Game->host = nullptr;
  }
  MainGame = nullptr;
  LevelSummary = nullptr;
  LosePopUp = nullptr;
  InGameMenu = nullptr;
  CaptionsLoader = nullptr;
  GameLinks::LevelScreen = nullptr;
  GameLinks::LevelBoardGame = nullptr;
  GameLinks::SetLevelData = nullptr;
  GameLinks::FreeLevelBackground = nullptr;
  TFlyEnemyAttack::Package = nullptr;
  TFlyTool6Effect::ToolPackage = nullptr;
  TCaption::img = {};
  TPowerUpObj::ResImage = {};
  // `CreatePowerUpObj` loads the light only when `EffectLight` is empty, so clearing it here lets
  // a later button load it again.
  TPowerUpObj::EffectLight = TPowerUpObj::ResBackImage = TPowerUpObj::LockImg = nullptr;
  TFlyBomb::BombImage = nullptr;
  TFlyingCash::img = nullptr;
  TSummaryStar::image = nullptr;
}

void CreateLevelScreen() {
  MainGame = CreateMainGameScreen();
  GameLinks::LevelScreen = MainGame;
  GameLinks::LevelBoardGame = [] { return MainGame ? MainGame->Game.get() : nullptr; };
  GameLinks::SetLevelData = [](const std::shared_ptr<TM3Level>& level) {
    // Without a screen or its game, the level data is ignored.
    if (MainGame && MainGame->Game) MainGame->SetData(level);
  };
  GameLinks::FreeLevelBackground = [] {
    // The background is dropped after it is freed, so a second call finds none and returns.
    if (!MainGame || !MainGame->Background) return;
    MainGame->Background->Free();
    MainGame->Background = nullptr;
  };
}
