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
#include "startup/startup.h"
#include "story/player/dialogs_pop_up.h"
#include "story/scenes/intro_outro.h"

namespace {

std::string HomeFolder(const TTempFolder& home) {
  return home.Native().string();
}

// The player's own map, with every power-up button counted as unlocked.
class TUnlockedMap : public TProfileMap {
 public:
  explicit TUnlockedMap(std::shared_ptr<TProfileMap> map) : map_(std::move(map)) {}
  void Save(const TBlockFilePtr& block) override { map_->Save(block); }
  void Load(const TBlockFilePtr& block) override { map_->Load(block); }
  void Prepare() override { map_->Prepare(); }
  void Draw() override { map_->Draw(); }
  void SetMaskAtTarget() override { map_->SetMaskAtTarget(); }
  bool isObject_ForPowerUp(int) override { return true; }

 private:
  std::shared_ptr<TProfileMap> map_;
};

bool IsCoin(const TM3Tile& t) {
  return t.td[0] && t.td[0]->id > 1;
}

}  // namespace

GameLevel::GameLevel() : env("HOME", HomeFolder(home)) {
  home.Write("Library/Preferences/.Velmora/Data/Settings.txt",
             "SoundVolume = 0.0\nMusicVolume = 0.0\nFullScreen = 1\nMusicOn = 0\nSoundOn = 0\n"
             "TutorialOn = 0\n");
  auto recorded = std::make_unique<TRecordedMessageBoxes>();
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
  EXPECT_EQ(outcome.end, TRunOutcome::End::StoppedByScript);
  for (const auto& text : boxes->Texts()) ADD_FAILURE() << "message box: " << text.ToUtf8();
}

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
            std::to_string(MainGame->Level->Seconds);
  }
  return text;
}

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
  if (screen.State != 0 || screen.Mode != 0 || !screen.ShowedPopUps.IsEmpty()) return false;
  if (game.ChipsAreMoving || !game.pairsList.IsEmpty() || !ChipFantomsList.IsEmpty() ||
      !FlyObjectsList.IsEmpty()) {
    return false;
  }
  for (const auto& cell : screen.Level->tile) {
    if (cell->chip && (cell->chip->state != 0 || cell->chip->NextCD)) return false;
  }
  return true;
}

std::shared_ptr<TM3Tile> MiddleChipCell() {
  const auto& level = *MainGame->Level;
  std::shared_ptr<TM3Tile> best;
  int bestDistance = 1 << 20;
  for (const auto& cell : level.tile) {
    if (!cell->td[0] || !cell->GetMyChip()) continue;
    const int distance = std::abs(2 * cell->r - level.rows) + std::abs(2 * cell->c - level.cols);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = cell;
    }
  }
  return best;
}

std::array<int, 6> Charges(int shortBy) {
  std::array<int, 6> charges{};
  for (std::size_t i = 0; i < 6; ++i) charges[i] = TPowerUpObj::PowerMaxCollect[i] - shortBy;
  return charges;
}

void UnlockEveryPowerUp() {
  if (CurrProfile && CurrProfile->Map) {
    CurrProfile->Map = std::make_shared<TUnlockedMap>(CurrProfile->Map);
  }
}

void EnterFirstLevel(TScriptedPlayer& player, Pace pace, std::function<void()> duringIntro) {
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
  if (duringIntro) player.Then("the player's city", duringIntro);
  player.Press(
      "Skip", [] { return Intro->ButtonSkip.get(); },
      [] { return Control::CurrScreen == MainGame; });
  AwaitRest(player);
}

void AwaitRest(TScriptedPlayer& player, int budget) {
  // A story dialog over the board is skipped, as a player in a hurry would.
  player.Await(
      "the board at rest", [] { return BoardAtRest() || Showing(Dialogs); }, budget);
  player.Plan("a dialog skipped", [budget](TScriptedPlayer& then) {
    if (!Showing(Dialogs)) return;
    then.Press(
        "the dialog's Skip", [] { return Dialogs->Button.get(); },
        [] { return !Showing(Dialogs); });
    AwaitRest(then, budget);
  });
}

void SwapOnce(TScriptedPlayer& player) {
  AwaitRest(player);
  player.Plan("a swap", [](TScriptedPlayer& then) {
    auto& game = *MainGame->Game;
    const auto& level = *MainGame->Level;
    std::shared_ptr<TM3Tile> a, b;
    int best = 0;
    for (const auto& p : level.tile) {
      for (const auto& step : {std::pair{0, 1}, std::pair{1, 0}}) {
        const auto q = level.GetTileByPosition(p->r + step.first, p->c + step.second);
        if (!q || !p->td[0] || !q->td[0] || !p->chip || !q->chip) continue;
        if (!p->isFreeToSwapChip() || !q->isFreeToSwapChip()) continue;
        std::set<const TM3Tile*> hit;
        for (const auto& list : {game.SwapChipsTemp(p->r, p->c, q->r, q->c),
                                 game.SwapChipsTemp(q->r, q->c, p->r, p->c)}) {
          if (list) {
            for (const auto& t : *list) hit.insert(t.get());
          }
        }
        int worth = 0;
        for (const auto* t : hit) worth += IsCoin(*t) ? 10 : 1;
        if (worth > best) {
          best = worth;
          a = p;
          b = q;
        }
      }
    }
    if (!a) return;  // the screen reshuffles a board without a move
    then.ClickAt("the first chip",
                 [a] {
                   return TScriptedPlayer::TPoint{a->ActDrawX, a->actDrawY};
                 })
        .Idle(10)
        .ClickAt("the second chip", [b] {
          return TScriptedPlayer::TPoint{b->ActDrawX, b->actDrawY};
        });
  });
}

void SwapUntil(TScriptedPlayer& player, std::function<bool()> done, int moves) {
  if (moves <= 0) {
    player.Await("enough moves", done, 1);
    return;
  }
  player.Await(
      "the board at rest or done", [done] { return done() || BoardAtRest(); }, 3000);
  player.Plan("the next move", [done, moves](TScriptedPlayer& then) {
    if (done()) return;
    SwapOnce(then);
    SwapUntil(then, done, moves - 1);
  });
}
