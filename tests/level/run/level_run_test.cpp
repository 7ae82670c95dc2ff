#include <memory>
#include <vector>

#include "app/scene/control.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text_button.h"
#include "frontend/menu/credits.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/options.h"
#include "frontend/windows/yes_or_no.h"
#include "level/run/game_level.h"
#include "level/screen/main_game.h"
#include "level/windows/in_game_menu.h"
#include "level/windows/lose_pop_up.h"
#include "level/windows/summary.h"
#include "map/screen/map_screen.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/level/level.h"

namespace {

// A level of the first stage entered from the main menu and played by clicks alone: the first
// swap scores, and the level is won, paid in the summary and left for the city map with the
// next level to come.
TEST_F(GameLevel, ALevelIsPlayedAndWonByClicksAndItsSummaryLeadsToTheMap) {
  TScriptedPlayer player;
  int cashBefore = 0;
  int levelCash = 0;
  EnterFirstLevel(player, Pace::Relaxed);
  SwapOnce(player);
  player.Await(
      "the first swap scores", [] { return MainGame->Level->Score > 0; }, 600);
  SwapUntil(
      player, [] { return MainGame->State == 2; }, 80);
  player
      .Await(
          "the summary", [] { return Showing(LevelSummary); }, 1200)
      .Then("the coins",
            [&] {
              cashBefore = CurrProfile->Cash;
              levelCash = MainGame->Level->Cash;
              EXPECT_EQ(levelCash, MainGame->Level->TotalCoins);
            })
      .Press(
          "OK", [] { return LevelSummary->ButtonOk.get(); },
          [] { return Control::CurrScreen == MapScreen; })
      .Then("the next level", [&] {
        EXPECT_EQ(CurrProfile->CurrLevelId, 2);
        EXPECT_GE(CurrProfile->Cash, cashBefore);
      });
  Run(player);
}

// A timed level left alone runs out of time and is lost; Try again plays it afresh. The
// in-game menu holds the clock, and a visit from it through the options to the credits comes
// back to the same board; the pause of an unfocused window holds the clock too; the menu's
// way out reaches the main menu and lets go of the board.
TEST_F(GameLevel, ATimedLevelIsLostOnTimeRestartedPausedVisitedFromTheCreditsAndLeft) {
  TScriptedPlayer player;
  std::weak_ptr<TM3Level> lost;
  std::shared_ptr<TM3Level> board;
  std::vector<const TM3ChipData*> kinds;
  int seconds = 0;
  int cash = -1;
  int score = -1;
  const auto kindsNow = [] {
    std::vector<const TM3ChipData*> now;
    for (const auto& cell : MainGame->Level->tile)
      now.push_back(cell->chip ? cell->chip->cd : nullptr);
    return now;
  };
  EnterFirstLevel(player, Pace::Timed);
  player
      // The first level's time limit, a few minutes at most, and the losing window's way in.
      .Await(
          "the loss on time", [] { return Showing(LosePopUp); }, 60 * 600)
      .Then("the time is up",
            [&] {
              EXPECT_EQ(MainGame->State, 3);
              // The tick that ends the level still counts its second.
              EXPECT_EQ(MainGame->Level->Seconds, MainGame->Level->MaxSeconds + 1);
              lost = MainGame->Level;
              cash = CurrProfile->Cash;
              score = CurrProfile->Score;
            })
      .Press(
          "Try again", [] { return LosePopUp->ButtonReplay.get(); },
          [] { return Control::CurrScreen == MainGame && MainGame->State == 1; });
  AwaitRest(player);
  SwapOnce(player);
  AwaitRest(player);
  player
      .Then("a fresh level",
            [&] {
              EXPECT_TRUE(lost.expired());
              // The lost attempt paid nothing.
              EXPECT_EQ(CurrProfile->Cash, cash);
              EXPECT_EQ(CurrProfile->Score, score);
              EXPECT_LT(MainGame->Level->Seconds, 10);
              EXPECT_GT(MainGame->Level->Score, 0);
              board = MainGame->Level;
              kinds = kindsNow();
            })
      .Press(
          "the menu button", [] { return MainGame->MenuButton.get(); },
          [] { return Showing(InGameMenu); })
      .Then("the clock at the pause", [&] { seconds = MainGame->Level->Seconds; })
      .Idle(60 * 5)
      .Then("the clock held", [&] { EXPECT_EQ(MainGame->Level->Seconds, seconds); })
      .Press(
          "Options", [] { return InGameMenu->ButtonOptions.get(); },
          [] { return Showing(Options); })
      .Press(
          "Credits", [] { return Options->ButtonCredits.get(); },
          [] { return Control::CurrScreen == Credits; })
      .Idle(120)
      .ClickAt("the credits",
               [] {
                 return TScriptedPlayer::TPoint{512, 384};
               })
      .Await(
          "back on the board", [] { return Control::CurrScreen == MainGame; }, 600)
      .Then("the same board",
            [&] {
              EXPECT_EQ(MainGame->Level, board);
              EXPECT_EQ(kindsNow(), kinds);
              EXPECT_EQ(MainGame->Level->Seconds, seconds);
            })
      .Press(
          "the options' OK", [] { return Options->ButtonOk.get(); },
          [] { return !Showing(Options); })
      .Press(
          "Resume", [] { return InGameMenu->ButtonResume.get(); },
          [] { return !Showing(InGameMenu); })
      .Await(
          "the clock running again", [&] { return MainGame->Level->Seconds > seconds; }, 200)
      // The game pauses while its window has no focus, and the level's clock with it.
      .Act("the focus lost",
           [&](TRig& rig) {
             seconds = MainGame->Level->Seconds;
             rig.LoseFocus();
           })
      .Idle(60 * 5)
      .Then("the clock held unfocused", [&] { EXPECT_EQ(MainGame->Level->Seconds, seconds); })
      .Act("the focus back", [](TRig& rig) { rig.GainFocus(); })
      .Await(
          "the clock running after the pause", [&] { return MainGame->Level->Seconds > seconds; },
          200)
      .Press(
          "the menu button", [] { return MainGame->MenuButton.get(); },
          [] { return Showing(InGameMenu); })
      .Press(
          "To the menu", [] { return InGameMenu->ButtonMenu.get(); },
          [] { return Showing(YesOrNo); })
      .Press(
          "Yes", [] { return YesOrNo->ButtonOk.get(); },
          [] { return Control::CurrScreen == MainMenu; })
      .Then("the board let go", [&] {
        for (const auto& cell : board->tile) EXPECT_FALSE(cell->chip);
        board = nullptr;
      });
  Run(player);
}

}  // namespace
