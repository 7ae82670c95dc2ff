#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/control.h"
#include "app/system/markers.h"
#include "app/widgets/ui_light_button.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/yes_or_no.h"
#include "level/captions/caption.h"
#include "level/flying/fly_object.h"
#include "level/powerups/power_up_obj.h"
#include "level/run/game_level.h"
#include "level/screen/main_game.h"
#include "level/windows/in_game_menu.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"

namespace {

// A moment of a level at which the player opens the in-game menu: how play gets there, what
// holds while it lasts, and the button whose tool was not spent yet and keeps its full charge.
struct TMoment {
  std::string name;
  bool tools;
  void (*reach)(TScriptedPlayer&);
  bool (*holds)();
  int unspent = -1;
};

const TUIObject* Button(int i) {
  return MainGame->PowerUp[static_cast<std::size_t>(i)].get();
}

TScriptedPlayer::TPoint Middle() {
  const auto cell = MiddleChipCell();
  return {cell->ActDrawX, cell->actDrawY};
}

TScriptedPlayer::TPoint MenuButton() {
  return CentreOf(*MainGame->MenuButton);
}

// The menu opens on a release over its button; a press held from the board and dragged there
// opens it a frame or two after the press began a swap or a slam.
const TMoment kMoments[] = {
    {"ASwap", false,
     [](TScriptedPlayer& p) {
       AwaitRest(p);
       p.Plan("a swap dragged to the menu", [](TScriptedPlayer& then) {
         std::shared_ptr<TM3Tile> a, b;
         ASSERT_TRUE(BestSwap(a, b, CoinWorth));
         then.Drag("the swap",
                   {[a] { return CentreOf(*a); }, [b] { return CentreOf(*b); }, MenuButton});
       });
     },
     [] { return !MainGame->Game->pairsList.IsEmpty(); }},
    {"AFlight", false,
     [](TScriptedPlayer& p) {
       SwapOnce(p);
       p.Await(
           "a flight", [] { return !FlyObjectsList.IsEmpty(); }, 120);
     },
     [] { return !FlyObjectsList.IsEmpty() && MainGame->State == 0; }},
    {"TheCrystalsReshuffle", true,
     [](TScriptedPlayer& p) {
       AwaitRest(p);
       p.Press(
           "the crystal", [] { return Button(4); }, [] { return MainGame->Mode == 5; });
     },
     [] { return MainGame->Mode == 5 && !FlyObjectsList.IsEmpty(); }},
    {"AHammerSlam", true,
     [](TScriptedPlayer& p) {
       AwaitRest(p);
       p.Press(
            "the hammer", [] { return Button(0); }, [] { return MainGame->Mode == 1; })
           .Idle(10)
           .Drag("the slam", {Middle, MenuButton});
     },
     [] { return MainGame->Mode == 7 && MainGame->HammerSlamTile != nullptr; }, 0},
    {"TheShieldsBombs", true,
     [](TScriptedPlayer& p) {
       AwaitRest(p);
       p.Press(
           "the shield", [] { return Button(3); }, [] { return !FlyObjectsList.IsEmpty(); });
     },
     [] { return !FlyObjectsList.IsEmpty(); }},
};

enum class Way { ToTheMenu, Restart };

class LeaveAt : public GameLevel, public ::testing::WithParamInterface<std::tuple<int, Way>> {};

// Opened at any of these moments, the in-game menu leaves the level for the main menu or
// restarts it without paying for the attempt, and nothing of the old board outlives it: its level
// and chips are freed, no flight, pair or fantom is left, a slam cut short spends no charge, and
// (under the sanitizers) nothing freed is touched. Play goes on afterwards: the restarted level, or
// the same one continued from the main menu, is played with a scoring swap.
TEST_P(LeaveAt, TheMomentLeavesNothingOfTheBoardBehind) {
  const TMoment& moment = kMoments[std::get<0>(GetParam())];
  const Way way = std::get<1>(GetParam());
  TScriptedPlayer player;
  EnterFirstLevel(
      player, Pace::Timed,
      [&moment] {
        if (!moment.tools) return;
        UnlockEveryPowerUp();
        CurrProfile->CurrPowerUp = Charges(0);
      },
      false);
  moment.reach(player);
  auto level = std::make_shared<std::weak_ptr<TM3Level>>();
  auto progress = std::make_shared<std::array<int, 4>>();
  const auto Progress = [] {
    return std::array<int, 4>{CurrProfile->Cash, CurrProfile->Score, CurrProfile->CurrStageID,
                              CurrProfile->CurrLevelId};
  };
  auto chips = std::make_shared<std::vector<std::weak_ptr<TM3Chip>>>();
  player
      .Press(
          "the menu button", [] { return MainGame->MenuButton.get(); },
          [] { return Showing(InGameMenu); })
      .Then("the moment",
            [&moment, level, chips, progress, Progress] {
              EXPECT_TRUE(moment.holds()) << GameState();
              *progress = Progress();
              *level = MainGame->Level;
              for (const auto& cell : MainGame->Level->tile) {
                if (cell->chip) chips->push_back(cell->chip);
              }
            })
      .Press(
          way == Way::Restart ? "Restart" : "To the menu",
          [way]() -> const TUIObject* {
            return way == Way::Restart ? InGameMenu->ButtonRestart.get()
                                       : InGameMenu->ButtonMenu.get();
          },
          [] { return Showing(YesOrNo); })
      .Press(
          "Yes", [] { return YesOrNo->ButtonOk.get(); },
          [way, level] {
            return way == Way::Restart
                       ? Control::CurrScreen == MainGame && MainGame->Level != level->lock()
                       : Control::CurrScreen == MainMenu;
          })
      .Then("nothing left behind", [&moment, way, level, chips, progress, Progress] {
        // The abandoned attempt pays nothing, and the level is still the one to play.
        EXPECT_EQ(Progress(), *progress);
        if (way == Way::ToTheMenu) {
          EXPECT_EQ(CurrProfile->CurrScreen, MainGame);
        }
        if (moment.unspent >= 0) {
          const auto i = static_cast<std::size_t>(moment.unspent);
          EXPECT_EQ(CurrProfile->CurrPowerUp[i], TPowerUpObj::PowerMaxCollect[i]);
        }
        if (way == Way::Restart) {
          EXPECT_TRUE(level->expired());
          EXPECT_EQ(MainGame->State, 1);
        } else {
          EXPECT_TRUE(FlyObjectsList.IsEmpty());
          EXPECT_TRUE(CaptionsList.IsEmpty());
        }
        EXPECT_TRUE(MainGame->Game->pairsList.IsEmpty());
        EXPECT_TRUE(ChipFantomsList.IsEmpty());
        EXPECT_EQ(MainGame->HammerSlamTile, nullptr);
        int held = 0;
        for (const auto& chip : *chips) held += chip.expired() ? 0 : 1;
        EXPECT_EQ(held, 0) << "of " << chips->size() << " chips";
      });
  if (way == Way::ToTheMenu) {
    player.Press(
        "Play", [] { return MainMenu->ButtonPlay.get(); },
        [] { return Control::CurrScreen == MainGame; });
  }
  SwapOnce(player);
  AwaitRest(player);
  player.Then("play goes on", [] { EXPECT_GT(MainGame->Level->Score, 0); });
  Run(player);
}

// The menu button is not in yet while the tiles fly in; quitting the game is the way out
// then. The game ends cleanly in the middle of the fly-in, and its next start continues at the
// same level, which plays.
TEST_F(GameLevel, QuittingWhileTheTilesFlyInEndsCleanlyAndTheNextStartContinuesThere) {
  {
    TScriptedPlayer player;
    EnterFirstLevel(player, Pace::Relaxed, {}, false);
    player
        .Await(
            "the tiles in flight", [] { return MainGame->State == 1 && !FlyObjectsList.IsEmpty(); },
            60)
        .Act("the window closed", [](TRig& rig) { rig.RequestQuit(); })
        .Await(
            "the game ends", [] { return false; }, 600);
    RunUntilQuit(player);
  }
  TScriptedPlayer player;
  player.Await("the main menu", [] { return Control::CurrScreen == MainMenu && CurrProfile; })
      .Calibrate()
      .Then("a level to continue", [] { EXPECT_EQ(CurrProfile->CurrScreen, MainGame); })
      .Press(
          "Play", [] { return MainMenu->ButtonPlay.get(); },
          [] { return Control::CurrScreen == MainGame; });
  SwapOnce(player);
  AwaitRest(player);
  player.Then("play goes on", [] {
    EXPECT_EQ(CurrProfile->CurrLevelId, 1);
    EXPECT_GT(MainGame->Level->Score, 0);
  });
  Run(player);
}

// With the developer keys on, F4 alone charges the shield on a level; Alt+F4 quits there as
// everywhere.
TEST_F(GameLevel, AltF4QuitsALevelAlsoWhileF4IsADeveloperKey) {
  TScriptedPlayer player;
  EnterFirstLevel(player, Pace::Relaxed);
  player.Act("the developer keys on", [](TRig&) { CheatsMode = 1; })
      .Act("F4", [](TRig& rig) { rig.Tap(Key::F4); })
      .Await(
          "the shield charged", [] { return MainGame->PowerUp[3]->isActivated; }, 10)
      .Act("F4 again with Alt held",
           [](TRig& rig) {
             rig.Press(Key::LeftAlt);
             rig.Tap(Key::F4);
           })
      .Await(
          "the game ends", [] { return false; }, 120);
  RunUntilQuit(player);
}

INSTANTIATE_TEST_SUITE_P(Moments, LeaveAt,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kMoments))),
                                            ::testing::Values(Way::ToTheMenu, Way::Restart)),
                         [](const ::testing::TestParamInfo<LeaveAt::ParamType>& info) {
                           return kMoments[std::get<0>(info.param)].name +
                                  (std::get<1>(info.param) == Way::Restart ? "Restarted"
                                                                           : "LeftForTheMenu");
                         });

}  // namespace
