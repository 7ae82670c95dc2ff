/*
 * Readies the level screen for a level and takes it down again. `SetData` hands the level to the
 * board first; `OnPrepare` then resets the counters, the background, the leftovers of the last
 * level and the buttons, and ends by launching one of the entry sequences. `OnLeave` lets go of
 * everything that points into the level before freeing it.
 */
#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "app/system/delta_time.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_text.h"
#include "backgrounds/core/background.h"
#include "effects/debris/board_effect.h"
#include "effects/lightning/lightning_bolt.h"
#include "effects/particles/particle_package.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/profiles.h"
#include "level/captions/caption.h"
#include "level/captions/phased_captions.h"
#include "level/flying/fly_object.h"
#include "level/powerups/power_up_obj.h"
#include "level/powerups/ui_star.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/game/swap_hint.h"
#include "match3/level/level.h"
#include "match3/pieces/drop.h"
#include "match3/pieces/fantom.h"
#include "platform/core/random.h"

void TMainGame::SetData(const std::shared_ptr<TM3Level>& level) {
  Level = level;
  Game->SetLevel(level);
  Game->MoveLevelCenterToPosition(512, 410);
}

void TMainGame::OnPrepare() {
  PrepareGame();
  PrepareBackground();
  PrepareClearings();
  PrepareStars();
  PrepareHint();
  PreparePowerUps();
  TScreen::Draw();
  PlayGameMusic();
  // Must stay after `PrepareClearings`, which would otherwise wipe out the entry flights and
  // captions made here.
  PrepareBegin();
  if (Profiles) Profiles->Save();
  PrepareDelta();
}

void TMainGame::PrepareGame() {
  TProfile* player = CurrProfile.get();
  SetMode(kModePlay);
  TimeLineCurrPer = 1.0f;
  if (player) {
    LevelText->SetText(String::FromInt(player->CurrStageID) + " - " +
                       String::FromInt(player->CurrLevelId) + " ");
  }
  // A level of fewer than six kinds leaves the remaining buttons unbound.
  auto kind = Level ? Level->availableChips.begin() : TList<TM3ChipData>::Iterator();
  for (const auto& button : PowerUp) {
    // A default iterator marks the end of the list. With four kinds, buttons 0 to 3 get a chip and
    // 4 and 5 get none; without a level all six stay unbound.
    if (kind != TList<TM3ChipData>::Iterator()) {
      button->SetMyChip(kind->get());
      ++kind;
    } else {
      button->SetMyChip(nullptr);
    }
  }
  NextLightTime = AppMilliSecs() + 10000;
}

int TMainGame::isNeedToLoadBackground() {
  TProfile* player = CurrProfile.get();
  const int wanted = player ? player->CurrBG : 0;
  // Going by the index lets a replay on the same background skip the loading.
  return !Background || Background->index != wanted ? 1 : 0;
}

void TMainGame::PrepareBackground() {
  TProfile* player = CurrProfile.get();
  if (player) player->CurrScreen = std::static_pointer_cast<TScreen>(shared_from_this());
  int bg = player ? player->CurrBG : 0;
  if (isNeedToLoadBackground()) {
    // The old pictures are freed before the new ones load, so the two sets are never held
    // together.
    if (Background) Background->Free();
    Background = nullptr;
    // A background index from a damaged profile that names no folder uses the first one.
    const int folder = bg >= 0 && bg < static_cast<int>(BackgroundUrls.size()) ? bg : 0;
    Background = CreateBackground(BackgroundUrls[static_cast<std::size_t>(folder)]);
    // The wanted index is kept, not the folder used in its place. If the profile says 99, folder 0
    // is loaded but 99 is stored, so the next entry finds a match and does not load again.
    Background->index = bg;
    Background->Load();
  }
  LastLoadedBG = bg;
}

void TMainGame::PrepareClearings() {
  if (MainPackage) MainPackage->Clear();
  if (SecondPackage) SecondPackage->Clear();
  BoardEffectsList.Clear();
  Drops.Clear();
  Lightnings.Clear();
  ChipFantomsList.Clear();
  CaptionsList.Clear();
  ClearFlyObjects();
  LightningsAtEnd.Clear();
}

void TMainGame::PrepareStars() {
  for (const auto& star : Star) star->Hide();
}

void TMainGame::PrepareHint() {
  // The first hint is due 12 seconds after entry.
  HintTime = AppMilliSecs() + 12000;
  CurrHint = nullptr;
}

void TMainGame::PreparePowerUps() {
  TProfile* player = CurrProfile.get();
  for (const auto& button : PowerUp) {
    button->Prepare();
    // Every button starts switched off, and only a full one is made ready again below, so no state
    // is carried over from the last level.
    button->Deactivate();
    if (!player) continue;
    // A button locked again (a new game) keeps its charge but does not start ready, unless
    // its cap is 0, which makes it ready everywhere.
    const int cap = TPowerUpObj::PowerMaxCollect[static_cast<std::size_t>(button->Id)];
    const bool locked = !player->isPowerUpAvailable(button->Id);
    if (button->isFull() && !(locked && cap > 0)) button->ActivateBack();
  }
}

void TMainGame::PrepareBegin() {
  // This state also keeps the buttons' outside parts from being drawn during the fly-in.
  SetState(kStateBegin);
  Game->Calculate();
  FrameA_ = 0;
  dFrameA = 0;
  for (const auto& panel : {UpperPanel, LeftPanel, LifePanel, TimePanel, LowerPanel}) {
    panel->Disable();
  }
  switch (Rand(1, 5)) {
    case 1:
      Begin_One();
      break;
    case 2:
      Begin_Two();
      break;
    case 3:
      Begin_Three();
      break;
    case 4:
      Begin_Four();
      break;
    // Takes the remaining value, 5.
    default:
      Begin_Five();
      break;
  }
  CreateBeginCaptions();
  Calculate();
}

void TMainGame::OnLeave() {
  // Flights carry tiles of the level, so they go before the level does.
  DestroyFlyObjects();
  // What still refers to the level's tiles lets go of them before they are freed.
  CurrHint = nullptr;
  HammerSlamTile = nullptr;
  if (Game) Game->DropLevelPieces();
  // Comes last, once the hint, the slam and the board have dropped their pieces.
  if (Level) Level->Free();
}
