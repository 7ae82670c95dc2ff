/*
 * Plays levels inside the whole running program by means of a scripted player. GameLevel prepares
 * a home folder and records message boxes, and Run or RunUntilQuit starts the game and passes each
 * frame to the player. The free functions mostly add steps to the player's queue, which are
 * carried out later, frame by frame, against the game's global screens and profile.
 * EnterFirstLevel comes first in a script, and SwapOnce and SwapUntil then play the board whenever
 * BoardAtRest says that it has settled.
 */
#include "level/run/game_level.h"

#include <cstdlib>
#include <set>
#include <utility>

#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text_button.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "frontend/profile/profile_map.h"
#include "frontend/windows/pick_mode.h"
#include "level/flying/fly_object.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/main_game.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"
#include "platform/core/random.h"
#include "startup/startup.h"
#include "story/player/dialogs_pop_up.h"
#include "story/scenes/intro_outro.h"
#include "support/unlocked_map.h"

namespace {

std::string HomeFolder(const TempFolder& home) {
  return home.Root().string();
}

}  // namespace

// Weighs a cell for BestSwap: a tile with an id above 1 counts 10, and a plain or missing one
// counts 1. A swap that hits one such tile and two plain ones is worth 12 and beats one that hits
// five plain ones.
int CoinWorth(const TM3Tile& cell) {
  return cell.td[0] && cell.td[0]->id > 1 ? 10 : 1;
}

// Members are built in the order of their declaration, so home has to be declared before env,
// which reads its path here.
GameLevel::GameLevel() : env("HOME", HomeFolder(home)) {
  // Written before the game starts, so that its first read of the settings finds the sound off and
  // no tutorial to interrupt the script.
  home.Write("Library/Preferences/.Velmora/Data/Settings.txt",
             "SoundVolume = 0.0\nMusicVolume = 0.0\nFullScreen = 1\nMusicOn = 0\nSoundOn = 0\n"
             "TutorialOn = 0\n");
  auto recorded = std::make_unique<TRecordedMessageBoxes>();
  // A borrowed pointer, taken before ownership moves to the message box backend; it must not be
  // used once the destructor has replaced that backend.
  boxes = recorded.get();
  SetMessageBoxBackend(std::move(recorded));
}

GameLevel::~GameLevel() {
  SetMessageBoxBackend(nullptr);
}

void GameLevel::Run(TScriptedPlayer& player) {
  TRig rig;
  player.describe = GameState;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) { player.OnFrame(r, frame); });
  EXPECT_EQ(player.failure, "");
  EXPECT_TRUE(player.finished);
  // The script has to stop the rig itself; a game that exits on its own fails here, which is the
  // opposite of RunUntilQuit.
  EXPECT_EQ(outcome.end, TRunOutcome::End::StoppedByScript);
  for (const auto& text : boxes->Texts()) ADD_FAILURE() << "message box: " << text.ToUtf8();
}

// Describes the current state in one line for the player's reports. It can be called at any frame,
// so it checks for a missing screen and a missing level before it reads them.
std::string GameState() {
  std::string text = "screen ";
  if (!Control::CurrScreen) return text + "none";
  text += Control::CurrScreen->Name.ToUtf8();
  for (const auto& shown : Control::CurrScreen->ShowedPopUps) {
    text += " under " + shown->Name.ToUtf8();
  }
  if (Control::CurrScreen == MainGame && MainGame->Level) {
    const auto& game = *MainGame->Game;
    text += ", state " + std::to_string(MainGame->State) + ", mode " +
            std::to_string(MainGame->Mode) + ", moving " + std::to_string(game.ChipsAreMoving) +
            ", pairs " + std::to_string(game.pairsList.Count()) + ", fantoms " +
            std::to_string(ChipFantomsList.Count()) + ", flights " +
            std::to_string(FlyObjectsList.Count()) + ", seconds " +
            std::to_string(MainGame->Level->Seconds) + ", charges";
    // Each button adds its charge and its flags, for example " 3 ready," or " 0 locked,".
    for (std::size_t i = 0; i < 6; ++i) {
      text += ' ';
      text += std::to_string(CurrProfile->CurrPowerUp[i]);
      if (MainGame->PowerUp[i]->isActivated) text += " ready";
      if (!CurrProfile->isPowerUpAvailable(static_cast<int>(i))) text += " locked";
      text += ',';
    }
  }
  return text;
}

void GameLevel::RunUntilQuit(TScriptedPlayer& player) {
  TRig rig;
  player.describe = GameState;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) { player.OnFrame(r, frame); });
  EXPECT_EQ(player.failure, "");
  // Here the game must end by itself with status 0, so whether the script reached its last step is
  // not checked.
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_EQ(outcome.status, 0);
  for (const auto& text : boxes->Texts()) ADD_FAILURE() << "message box: " << text.ToUtf8();
}

// Compares the window itself, not its name, and answers false while there is no window or screen
// yet, so a step can wait on it from the first frame.
bool Showing(const std::shared_ptr<TPopUp>& window) {
  if (!window || !Control::CurrScreen) return false;
  for (const auto& shown : Control::CurrScreen->ShowedPopUps) {
    if (shown == window) return true;
  }
  return false;
}

bool BoardAtRest() {
  if (Control::CurrScreen != MainGame || !MainGame->Level) return false;
  const auto& screen = *MainGame;
  const auto& game = *screen.Game;
  // A state or mode other than 0, or any open window, means that a click on the board would not
  // simply pick a chip.
  if (screen.State != 0 || screen.Mode != 0 || !screen.ShowedPopUps.IsEmpty()) return false;
  if (game.ChipsAreMoving || !game.pairsList.IsEmpty() || !ChipFantomsList.IsEmpty() ||
      !FlyObjectsList.IsEmpty()) {
    return false;
  }
  // A cascade can pause with nothing moving for a frame while a cell waits to be refilled.
  for (const auto& cell : screen.Level->tile) {
    if (cell->chip && (cell->chip->state != 0 || cell->chip->NextCD)) return false;
    // An empty cell counts as waiting only if it has a tile and no obstacle; holes and blocked
    // cells may stay empty for good.
    if (!cell->chip && cell->td[0] && cell->obstacles.empty()) return false;
  }
  return true;
}

std::shared_ptr<TM3Tile> MiddleChipCell() {
  const auto& level = *MainGame->Level;
  std::shared_ptr<TM3Tile> best;
  int bestDistance = 1 << 20;
  for (const auto& cell : level.tile) {
    if (!cell->td[0] || !cell->GetMyChip()) continue;
    // Both terms are doubled to stay in whole numbers: with 9 rows, rows 4 and 5 both give 1, and
    // with 8 rows, row 4 gives 0. On a tie the cell listed first wins, and without any chip the
    // result is null.
    const int distance = std::abs(2 * cell->r - level.rows) + std::abs(2 * cell->c - level.cols);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = cell;
    }
  }
  return best;
}

// A shortBy of 0 gives full charges and 1 leaves each button one chip short. Nothing stops at
// zero, so a shortBy above a cap gives a negative charge.
std::array<int, 6> Charges(int shortBy) {
  std::array<int, 6> charges{};
  for (std::size_t i = 0; i < 6; ++i) charges[i] = TPowerUpObj::PowerMaxCollect[i] - shortBy;
  return charges;
}

// Wraps the profile's map in one that reports the power-ups as unlocked; it does nothing before a
// profile with a map exists.
void UnlockEveryPowerUp() {
  if (CurrProfile && CurrProfile->Map) {
    CurrProfile->Map = std::make_shared<TUnlockedMap>(CurrProfile->Map);
  }
}

void EnterFirstLevel(TScriptedPlayer& player, Pace pace, std::function<void()> duringIntro,
                     bool awaitRest) {
  // The buttons are looked up inside lambdas, when a step runs, because the screens need not exist
  // while the steps are being queued.
  player.Await("the main menu", [] { return Control::CurrScreen == MainMenu && CurrProfile; })
      .Calibrate()
      .Press(
          "Play", [] { return MainMenu->ButtonPlay.get(); }, [] { return Showing(PickMode); })
      .Press(
          pace == Pace::Relaxed ? "Relaxed" : "Timed",
          [pace]() -> const TUIObject* {
            return pace == Pace::Relaxed ? PickMode->ButtonRelaxed.get()
                                         : PickMode->ButtonTImed.get();
          },
          [] { return Control::CurrScreen == Intro; });
  // Seeded after the intro has opened and before Skip leads to the level, so the level starts from
  // the same random numbers in each run.
  player.Then("the game's numbers seeded", [] { SeedRnd(1); });
  // Changes to the profile belong here, while the level has not yet been entered and can still
  // pick them up.
  if (duringIntro) player.Then("the player's city", duringIntro);
  player.Press(
      "Skip", [] { return Intro->ButtonSkip.get(); },
      [] { return Control::CurrScreen == MainGame; });
  if (awaitRest) AwaitRest(player);
}

void AwaitRest(TScriptedPlayer& player, int budget) {
  // A story dialog over the board is skipped, as a player in a hurry would.
  player.Await(
      "the board at rest", [] { return BoardAtRest() || Showing(Dialogs); }, budget);
  // Whether a dialog is open is known only when this step is reached, so the steps to skip it are
  // added then. The wait starts again afterwards with a full budget, which also covers several
  // dialogs in a row.
  player.Plan("a dialog skipped", [budget](TScriptedPlayer& then) {
    if (!Showing(Dialogs)) return;
    then.Press(
        "the dialog's Skip", [] { return Dialogs->Button.get(); },
        [] { return !Showing(Dialogs); });
    AwaitRest(then, budget);
  });
}

TScriptedPlayer::TPoint CentreOf(const TM3Tile& cell) {
  return {cell.ActDrawX, cell.actDrawY};
}

bool BestSwap(std::shared_ptr<TM3Tile>& a, std::shared_ptr<TM3Tile>& b, const TWorth& worth) {
  auto& game = *MainGame->Game;
  const auto& level = *MainGame->Level;
  int best = 0;
  for (const auto& p : level.tile) {
    // Looking only right and down tries each pair of neighbours once; the pairs to the left and
    // above were or will be tried from the other cell.
    for (const auto& step : {std::pair{0, 1}, std::pair{1, 0}}) {
      const auto q = level.GetTileByPosition(p->r + step.first, p->c + step.second);
      if (!q || !p->td[0] || !q->td[0] || !p->chip || !q->chip) continue;
      if (!p->isFreeToSwapChip() || !q->isFreeToSwapChip()) continue;
      // A set, so that a cell reported for both directions of the swap is counted once.
      std::set<const TM3Tile*> hit;
      for (const auto& list : {game.SwapChipsTemp(p->r, p->c, q->r, q->c),
                               game.SwapChipsTemp(q->r, q->c, p->r, p->c)}) {
        if (list) {
          for (const auto& t : *list) hit.insert(t.get());
        }
      }
      int sum = 0;
      for (const auto* t : hit) sum += worth(*t);
      // Only a strictly better sum replaces the best, so the first of equal swaps is kept. If no
      // swap is worth more than 0, a and b stay as they were and the result is false.
      if (sum > best) {
        best = sum;
        a = p;
        b = q;
      }
    }
  }
  return best > 0;
}

void SwapOnce(TScriptedPlayer& player, TWorth worth) {
  AwaitRest(player);
  player.Plan("a swap", [worth](TScriptedPlayer& then) {
    std::shared_ptr<TM3Tile> a, b;
    if (!BestSwap(a, b, worth)) {
      then.Idle(1);  // the screen reshuffles a board without a move
      return;
    }
    // The lambdas hold the cells by shared pointer and read their centres when the click is made,
    // not when the plan is drawn up.
    then.ClickAt("the first chip", [a] { return CentreOf(*a); })
        .Idle(10)
        .ClickAt("the second chip", [b] { return CentreOf(*b); })
        .Await(
            "the swap begins",
            [] { return !MainGame->Game->pairsList.IsEmpty() || MainGame->State != 0; }, 30);
  });
}

void SwapUntil(TScriptedPlayer& player, std::function<bool()> done, int moves, TWorth worth) {
  // With no moves left, done has to hold within a single frame, so running out of moves does not
  // turn into a long wait.
  if (moves <= 0) {
    player.Await("enough moves", done, 1);
    return;
  }
  player.Await(
      "the board at rest or done", [done] { return done() || BoardAtRest(); }, 3000);
  player.Plan("the next move", [done, moves, worth](TScriptedPlayer& then) {
    if (done()) return;
    SwapOnce(then, worth);
    // The next round is queued only once this one is reached, so the moves are planned one by one
    // on the board as it then stands. A round without a possible swap also uses up a move.
    SwapUntil(then, done, moves - 1, worth);
  });
}
