#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_text.h"
#include "effects/particles/emitters.h"
#include "effects/particles/particle_package.h"
#include "framework/values/timing.h"
#include "frontend/profile/profile.h"
#include "level/captions/end_captions.h"
#include "level/captions/phased_captions.h"
#include "level/flying/fly_object.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"
#include "level/windows/in_game_menu.h"
#include "level/windows/lose_pop_up.h"
#include "level/windows/summary.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/obstacle.h"
#include "match3/game/game.h"
#include "match3/game/swap_hint.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"
#include "match3/random/chip_randomizer.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace {

/// Every chip stands still and nothing is about to fall or be made: the board between two
/// frames of a cascade can report no movement while it still refills.
bool BoardAtRest(const TM3Game& game, const TM3Level& level) {
  if (!ChipFantomsList.IsEmpty()) return false;
  for (const auto& tile : level.tile) {
    const auto& chip = tile->GetMyChip();
    if (tile->isChipMoving() || (chip && chip->NextCD)) return false;
    if (!tile->td[0] || !tile->isFreeToChipFall()) continue;
    if (tile->isCreator) return false;
    // The chip above falls into the gap only as the engine's fall pass drops it: an obstacle
    // on its tile holds it there for good.
    const auto above = level.GetTileByPosition(tile->r - 1, tile->c);
    if (above && above->chip && !game.isTileObstacled(*above) &&
        game.isChipAvailableToFall(*above->chip)) {
      return false;
    }
  }
  return true;
}

/// A no-move caption is still playing (ended ones stay listed, unseen). A reshuffle that found
/// no chip to move ends at once, and the next frame would find no move again: the caption's
/// life spaces such reshuffles out.
bool NoMovesCaptionUp() {
  for (const auto& caption : CaptionsList) {
    if (dynamic_cast<const TNoMovesCaption*>(caption.get()) && caption->per < 1) return true;
  }
  return false;
}

/// Only the timed mode has a clock: its panel, its bar and its loss. A mode that no pick makes
/// (a hand-edited profile) plays as the relaxed one rather than run out on a clock it never shows.
bool TimedMode() {
  TProfile* player = CurrProfile.get();
  return player && player->Mode == TProfile::kTimed;
}

/// Shows the lost-level window with the message for the kind of loss once every listed
/// flight is one of the exit flights that stay.
void ShowLosePopUpWhenFlown(int kind) {
  if (FinishedKeptFlyCount != FlyObjectsList.Count()) return;
  if (!LosePopUp) return;
  LosePopUp->SetNormal(kind);
  LosePopUp->Show();
}

}  // namespace

void TMainGame::OnUpdate() {
  TProfile* player = CurrProfile.get();
  const int finished = player ? player->Score : 0;
  if (Level) {
    ScoreText->SetText(String::FromInt(finished + Level->Score));
    GoldText->SetText(String::FromInt(Level->Cash) + "/" + String::FromInt(Level->TotalCoins));
  }
  UpdateFrame();
  switch (State) {
    case kStateNormal:
      UpdateState_NORMAL();
      break;
    case kStateBegin:
      UpdateState_BEGIN();
      break;
    case kStateWin:
      UpdateState_WIN();
      break;
    case kStateLose:
      UpdateState_LOSE();
      break;
    case kStateNoMoreMoves:
      UpdateState_NO_MORE_MOVES();
      break;
    case kStateNoMoreMovesLose:
      UpdateState_NO_MORE_MOVES_LOSE();
      break;
    default:
      break;
  }
}

void TMainGame::UpdateFrame() {
  FrameA_ = MoveTowards(FrameA_, dFrameA, 0.05f, -1);
}

void TMainGame::UpdateState_NORMAL() {
  if (LevelHooks.updateTutorial) LevelHooks.updateTutorial();
  Game->update();
  if (AppMilliSecs() > NextLightTime) {
    ShowLights();
    NextLightTime = AppMilliSecs() + 15000 + Rand(1, 5) * 2000;
  }
  // The move search runs only in plain play and with every chip at rest: a reshuffle over a
  // tool would take the tool away, and a board still refilling has no settled moves.
  if (Mode == kModePlay && !Game->ChipsAreMoving && Game->pairsList.IsEmpty() &&
      Game->dropsList.IsEmpty() && !NoMovesCaptionUp() && BoardAtRest(*Game, *Level) &&
      !Game->isAnyMoveAvailable_SWAP()) {
    NoMoreMoves();
  }
  UpdateMode();
  UpdateTime();
  UpdateHint();
  Game->CHEATS();
}

void TMainGame::UpdateState_BEGIN() {
  if (!FlyObjectsList.IsEmpty()) return;
  dFrameA = 1;
  UpperPanel->Enable();
  if (TimedMode()) {
    TimePanel->MoveIn(3, 0.02f, 0);
    TimePanel->Enable();
  }
  LeftPanel->Enable();
  LeftPanel->MoveIn(7, 0.02f, 0);
  LowerPanel->Enable();
  UpperPanel->MoveIn(1, 0.02f, 0);
  LowerPanel->MoveIn(5, 0.02f, 0);
  State = kStateNormal;
  if (LevelHooks.checkDialogsLevelBegin) LevelHooks.checkDialogsLevelBegin();
}

void TMainGame::UpdateState_WIN() {
  if (FinishedKeptFlyCount != FlyObjectsList.Count()) return;
  if (LevelSummary) LevelSummary->Show();
}

void TMainGame::UpdateState_LOSE() {
  ShowLosePopUpWhenFlown(1);
}

void TMainGame::UpdateState_NO_MORE_MOVES_LOSE() {
  ShowLosePopUpWhenFlown(2);
}

void TMainGame::UpdateState_NO_MORE_MOVES() {
  if (AppMilliSecs() > NoMoreMovesTime) State = kStateNormal;
}

void TMainGame::UpdateTime() {
  const bool timed = TimedMode();
  if (AppMilliSecs() > NextSecond) {
    // A level won in this very frame is not lost on the same tick.
    if (timed && Level->Seconds >= Level->MaxSeconds && State == kStateNormal) LOSE();
    NextSecond = AppMilliSecs() + 1000;
    Level->AddSecond();
  }
  int toNext = NextSecond - AppMilliSecs();
  if (toNext < 0) toNext = 0;
  float target = 0;
  if (Level->MaxSeconds > 0) {
    target = 1 - static_cast<float>(Level->Seconds * 1000 - toNext) /
                     static_cast<float>(Level->MaxSeconds * 1000);
  }
  if (target < 0) target = 0;
  TimeLineCurrPer = MoveTowards(TimeLineCurrPer, target, 0.001f, -1);
  if (!timed) return;
  const float h = 304 * TimeLineCurrPer;
  const float c = 304 - h;
  TimeLine->SetRect(24, h, 0, c, 24, h);
  if (TimeLine->obj) SetImageHandle(TimeLine->obj, 0, -c);
  UpdateTimeLineParticles(h);
}

void TMainGame::UpdateTimeLineParticles(float h) {
  if (AppMilliSecs() <= TimeLinePart) return;
  TimeLinePart = AppMilliSecs() + Rand(50, 100);
  const int x = Rand(4, 20);
  const int top = Int(300 - h);
  EmitRouteParticle({.image = 15,
                     .route = CubicRoute({x, 300}, {x, top}, {x, 300}, {x, (300 + top) / 2}),
                     .alpha = {1, 0},
                     .scale = {0.1f, 0.5f},
                     .blend = kParticleLight,
                     .life = 2500,
                     .package = TimeLinePackage.get()});
  for (int i = 0; i < 4; ++i) {
    const TPixel at{Rand(2, 22), Int(300 - h + 6 + static_cast<float>(Rand(-2, 2)))};
    EmitRouteParticle({.image = 2,
                       .route = StillRoute(at),
                       .alpha = {1, 0},
                       .scale = {0.25f, 0.5f},
                       .blend = kParticleLight,
                       .life = 250,
                       .package = TimeLinePackage.get()});
  }
}

void TMainGame::UpdateLifeLineParticles(float h) {
  UpdateTimeLineParticles(h);
}

void TMainGame::UpdateHint() {
  if (AppMilliSecs() > HintTime) ShowHint();
}

void TMainGame::ShowHint() {
  HintTime = AppMilliSecs() + 18000;
  CurrHint = Game->GetSwapHint();
  Print(String("isAnyMoveAvailable_SWAP() = ") +
        String::FromInt(Game->isAnyMoveAvailable_SWAP() ? 1 : 0));
  if (!CurrHint) Print("NO HINT!");
}

void TMainGame::HideHint() {
  if (CurrHint) CurrHint->Hide();
}

void TMainGame::ShowLights() {
  Game->LightUpBoard();
}

void TMainGame::ShowReds(int duration) {
  Game->LightUpTiles(duration);
}

void TMainGame::AddScore(int /*x*/, int /*y*/, int points) {
  if (Level) Level->Score += points;
}

void TMainGame::AddCash() {
  if (Level) Level->Cash += 1;
}

int TMainGame::GetStars() {
  // The thresholds are single-precision factors compared at full precision: exactly 40 %
  // still earns three stars and exactly 65 % earns one.
  const double seconds = Level->Seconds;
  const double limit = Level->MaxSeconds;
  if (seconds <= limit * static_cast<double>(0.4f)) return 3;
  if (seconds <= limit * static_cast<double>(0.65f)) return 2;
  return 1;
}

String TMainGame::GetTotalTimeString() {
  const int m = Level->Seconds / 60;
  const int s = Level->Seconds - 60 * m;
  return String::FromInt(m) + ":" + (s < 10 ? "0" : "") + String::FromInt(s);
}

void TMainGame::WIN() {
  PlayWinSound();
  dFrameA = 0;
  Game->ClearPairs();
  State = kStateWin;
  CreateWinCaption();
  PlayWinMusic();
  switch (Rand(1, 3)) {
    case 1:
      Win_One();
      break;
    case 2:
      Win_Two();
      break;
    default:
      Win_Three();
      break;
  }
  UpperPanel->MoveOut(1, 0.02f, 0);
  LeftPanel->MoveOut(7, 0.02f, 0);
  if (TimedMode()) TimePanel->MoveOut(3, 0.02f, 0);
  LowerPanel->MoveOut(5, 0.02f, 0);
}

void TMainGame::LOSE() {
  PlayLoseSound();
  CreateLoseCaption();
  State = kStateLose;
  PlayLoseMusic();
  dFrameA = 0;
  LoseFlyOff();
}

void TMainGame::LOSE_MONSTER() {
  CreateLoseMonsterCaption();
  State = kStateLose;
  PlayLoseMusic();
  dFrameA = 0;
  LoseFlyOff();
}

void TMainGame::LOSE_NO_MORE_MOVES() {
  PlayNoMoreMovesSound();
  State = kStateNoMoreMovesLose;
  PlayLoseMusic();
  LoseFlyOff();
}

void TMainGame::NoMoreMoves() {
  CreateNoMovesCaption();
  Shuffle();
}

void TMainGame::Shuffle() {
  const auto ids = RandomizeChipArray(Level->rows, Level->cols, Level->GetAvailablesString());
  for (int r = 0; r < Level->rows; ++r) {
    for (int c = 0; c < Level->cols; ++c) {
      const auto& tile = Level->At(r, c);
      // The shuffle reaches a chip under no obstacle, or under a single one that lets it through.
      const bool movable =
          tile->obstacles.empty() || (tile->obstacles.size() == 1 && tile->obstacles[0] &&
                                      tile->obstacles[0]->Typ == TM3Obstacle::kReshuffled);
      const auto chip = tile->GetMyChip();
      if (!movable || !chip) continue;
      const int id = ids[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      chip->FlyOutAndFlyIn(GetChipData(*Game, id), Rand(0, 1000));
    }
  }
  Mode = kModeShuffle;
  PlayCristalSound();
}

void TMainGame::GoMenu() {
  if (InGameMenu) InGameMenu->GoShow();
}

void TMainGame::CheatWin() {
  Level->Cash = Level->TotalCoins;
  WIN();
}

void TMainGame::HitPlayer(int points) {
  TProfile* player = CurrProfile.get();
  if (!player) return;
  player->HitPoints -= points;
  if (player->HitPoints < 0) player->HitPoints = 0;
}
