/*
 * Connects the level screen to the board it hosts. Flight requests from the board pass straight to
 * the free functions of the flying code, while particles and bolts go through one effects object
 * that shares the screen's own package and bolt list.
 */
#include "level/screen/main_game.h"

#include "backgrounds/core/background.h"
#include "effects/lightning/lightning_bolt.h"
#include "effects/particles/particle_package.h"
#include "level/flying/fly_cash.h"
#include "level/flying/fly_collect_chip.h"
#include "level/flying/fly_out_and_in_chip.h"
#include "level/powerups/power_up_obj.h"
#include "level/powerups/ui_star.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/game/swap_hint.h"
#include "match3/level/level.h"
#include "match3/pieces/drop.h"

TMainGame::TMainGame() = default;

TMainGame::~TMainGame() {
  // The board outlives this body by a moment, so its pointer back is cut first, unless another
  // host has already taken over.
  if (Game && Game->host == this) Game->host = nullptr;
}

TM3Effects& TMainGame::Effects() {
  // The first call fixes the package pointer, so `MainPackage` must be set by then.
  if (!effects_) effects_ = std::make_unique<TM3GameEffects>(MainPackage.get(), &Lightnings);
  return *effects_;
}

void TMainGame::CreateFlyCollectChip(const TM3ChipData& cd, TPowerUpObj& button, int x, int y) {
  // The catalogue owns its kinds for the run; the flight only draws it.
  ::CreateFlyCollectChip(const_cast<TM3ChipData&>(cd), button, x, y);
}

void TMainGame::CreateFlyingCash(int x, int y) {
  ::CreateFlyingCash(x, y);
}

void TMainGame::CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip, TM3ChipData* nextCd,
                                         int x, int y, int delay, int life) {
  ::CreateFlyOutAndFlyInChip(chip, nextCd, x, y, delay, life);
}

std::shared_ptr<TMainGame> CreateMainGameScreen() {
  auto screen = std::make_shared<TMainGame>();
  screen->Init(1, "MainGame", true);
  return screen;
}
