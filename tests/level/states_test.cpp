#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "backgrounds/core/background.h"
#include "level/captions/end_captions.h"
#include "level/flying/fly_cash.h"
#include "support/level_fixture.h"

namespace {

using LevelStates = LevelScreen;

// A board that offers moves and still has red tiles to clear.
const std::vector<std::string> kRedBoard = {"1r 2r 3r 1r", "2r 1r 2r 3r", "1r 3r 1r 2r",
                                            "3r 2r 3r 1r"};
// A board with nothing left to clear.
const std::vector<std::string> kClearBoard = {"1 2 3 1", "2 1 2 3", "1 3 1 2", "3 2 3 1"};

TEST_F(LevelStates, StarsAndTimeTextFollowTheLevelsCountedSeconds) {
  Enter(kRedBoard, 20);
  struct TCase {
    int seconds;
    int stars;
    const char* text;
  };
  for (const TCase& c :
       {TCase{8, 3, "0:08"}, TCase{12, 2, "0:12"}, TCase{13, 1, "0:13"}, TCase{59, 1, "0:59"},
        TCase{60, 1, "1:00"}, TCase{65, 1, "1:05"}, TCase{600, 1, "10:00"}, TCase{0, 3, "0:00"}}) {
    Level().Seconds = c.seconds;
    EXPECT_EQ(MainGame->GetStars(), c.stars) << c.seconds;
    EXPECT_EQ(MainGame->GetTotalTimeString(), String(c.text)) << c.seconds;
  }
  // Exactly 65 % of 100 seconds earns one star, exactly 40 % three.
  Level().MaxSeconds = 100;
  Level().Seconds = 65;
  EXPECT_EQ(MainGame->GetStars(), 1);
  Level().Seconds = 40;
  EXPECT_EQ(MainGame->GetStars(), 3);
}

TEST_F(LevelStates, PlayBeginsOnceEveryTileHasLandedWithThePanelsSlidingIn) {
  player.CurrStageID = 2;
  player.CurrLevelId = 7;
  Enter(kRedBoard);
  EXPECT_EQ(MainGame->State, 1);
  EXPECT_EQ(MainGame->LevelText->Text, String("2 - 7 "));
  EXPECT_EQ(FlyObjectsList.Count(), 16);
  EXPECT_FALSE(MainGame->UpperPanel->isEnabled);
  EXPECT_EQ(MainGame->FrameA(), 0);
  EXPECT_EQ(player.CurrScreen.get(), MainGame.get());
  ASSERT_TRUE(Play());
  EXPECT_TRUE(MainGame->UpperPanel->isEnabled);
  EXPECT_TRUE(MainGame->TimePanel->isEnabled);
  EXPECT_FALSE(MainGame->LifePanel->isEnabled);
  for (const auto& cell : Level().tile) EXPECT_EQ(cell->myM3FlyingTile, nullptr);
  Frames(30);
  EXPECT_GT(MainGame->FrameA(), 0.9f);
  // The first second counts on the first frame of play.
  EXPECT_GE(Level().Seconds, 1);
}

TEST_F(LevelStates, AClearedBoardIsWonAndTheSummaryFollowsTheExitFlightsAndPaysThePlayer) {
  player.Cash = 100;
  player.Score = 1000;
  Enter(kClearBoard, 60);
  ASSERT_TRUE(Play());
  Level().Score = 50;
  Frame();
  ASSERT_EQ(MainGame->State, 2);
  EXPECT_EQ(CaptionsList.Count() >= 1, true);
  CreateFlyingCash(100, 100);
  int frames = 0;
  while (!Shown(*LevelSummary) && frames < 600) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(Shown(*LevelSummary));
  // 16 cells: the last leaves 1100 + 15 × 10 ms after the win and takes 2000 ms.
  EXPECT_GE(frames * 1000 / 60, 3250 - 50);
  EXPECT_EQ(Level().Cash, 1);
  EXPECT_EQ(player.Cash, 101);
  EXPECT_EQ(player.Score, 1050);
  // The level stands still under the window; OK slides the window out and moves on.
  const int seconds = Level().Seconds;
  LevelSummary->ButtonOk->isPressed = true;
  LevelSummary->Interface();
  // The flow step starts a transition, after which the window is no longer updated.
  for (int i = 0; i < 40 && player.continued == 0; ++i) {
    LevelSummary->Update();
    MainGame->Draw();
    clock->now += 17;
  }
  EXPECT_EQ(player.continued, 1);
  EXPECT_EQ(Level().Seconds, seconds);
}

TEST_F(LevelStates, ATimedLevelIsLostOnTheCountThatReachesItsLimit) {
  Enter(kRedBoard, 3);
  ASSERT_TRUE(Play());
  const int start = Now();
  while (MainGame->State == 0 && Now() - start < 10000) Frame();
  EXPECT_EQ(MainGame->State, 3);
  EXPECT_NEAR(Now() - start, 3000, 60);
  EXPECT_EQ(Level().Seconds, 4);
  Frames(200);
  ASSERT_TRUE(Shown(*LosePopUp));
  // The time-out caption stays listed and fully visible.
  bool timesUp = false;
  for (const auto& caption : CaptionsList) {
    if (dynamic_cast<TLoseCaption*>(caption.get())) timesUp = caption->alpha == 1;
  }
  EXPECT_TRUE(timesUp);
}

TEST_F(LevelStates, TheRelaxedModeNeverLosesButStillCountsTheSeconds) {
  player.Mode = 0;
  Enter(kRedBoard, 2);
  ASSERT_TRUE(Play());
  EXPECT_FALSE(MainGame->TimePanel->isEnabled);
  Frames(60 * 5);
  EXPECT_EQ(MainGame->State, 0);
  EXPECT_GE(Level().Seconds, 5);
}

TEST_F(LevelStates, OnlyTheTimedModeShowsTheTimePanelAndRunsOut) {
  struct TCase {
    int mode;
    bool panel;
    bool lost;
  };
  // 2 stands for a mode that no pick makes, read from a hand-edited profile. The timed mode
  // comes last: its panel is still sliding out when the next level begins.
  for (const TCase& c : {TCase{0, false, false}, TCase{2, false, false}, TCase{1, true, true}}) {
    player.Mode = c.mode;
    Enter(kRedBoard, 2);
    ASSERT_TRUE(Play());
    EXPECT_EQ(MainGame->TimePanel->isEnabled, c.panel) << c.mode;
    Frames(60 * 4);
    EXPECT_EQ(MainGame->State == 3, c.lost) << c.mode;
    MainGame->OnLeave();
    Enter(kClearBoard);
    ASSERT_TRUE(Play());
    Frame();
    ASSERT_EQ(MainGame->State, 2);
    EXPECT_EQ(MainGame->TimePanel->isMovingOut, c.panel) << c.mode;
    MainGame->OnLeave();
  }
}

TEST_F(LevelStates, ALevelWonOnTheLastTickIsNotLostInTheSameFrame) {
  Enter(kClearBoard, 10);
  ASSERT_TRUE(Play());
  Level().Seconds = 10;
  MainGame->NextSecond = 0;
  Frame();
  EXPECT_EQ(MainGame->State, 2);
}

TEST_F(LevelStates, AStayUnderAWindowAddsAtMostOneSecond) {
  Enter(kRedBoard, 120);
  ASSERT_TRUE(Play());
  Frames(10);
  const int seconds = Level().Seconds;
  clock->now += 30000;
  Frame();
  Frames(30);
  EXPECT_EQ(Level().Seconds, seconds + 1);
}

TEST_F(LevelStates, TheNoMoveReshuffleWaitsForPlainPlayAndComesAgainWhileNoMoveIsLeft) {
  // Every kind appears at most twice: no swap can line up three.
  Enter({"1 2 3", "4 5 6", "1 2 3"});
  ASSERT_TRUE(Play());
  MainGame->SetMode(1);
  Frame();
  EXPECT_EQ(MainGame->Mode, 1);
  MainGame->SetMode(0);
  Frame();
  EXPECT_EQ(MainGame->Mode, 5);
  int noMatch = 0;
  for (const auto& caption : CaptionsList)
    noMatch += dynamic_cast<TNoMovesCaption*>(caption.get()) ? 1 : 0;
  EXPECT_EQ(noMatch, 1);
  EXPECT_EQ(MainGame->State, 0);
}

TEST_F(LevelStates, AGapThatNothingCanFillStillLetsABoardWithoutAMoveBeReshuffled) {
  // The chain holds its chip above the empty cell for good: with no creator and no side
  // falls, nothing ever fills the gap, and no swap can line up three.
  MainGame->Game->SetSideFallAvailable(false);
  Enter({"1r 2r 3r", "4r 5#r 6r", "1r _r 3r"});
  ASSERT_TRUE(Play());
  Frame();
  EXPECT_EQ(MainGame->Mode, 5);  // the reshuffle's flights are out
}

TEST_F(LevelStates, ABoardWhoseChipsNoReshuffleReachesSaysSoOncePerCaption) {
  // Every chip lies under a chest: no swap can move one, and a reshuffle passes them all by.
  Enter({"1$r 2$r 3$r", "4$ 5$ 6$", "1$ 2$ 3$"});
  ASSERT_TRUE(Play());
  // The start times of the no-move captions, which stay listed once they have played.
  const auto noMoveStarts = [] {
    std::vector<int> starts;
    for (const auto& caption : CaptionsList) {
      if (dynamic_cast<TNoMovesCaption*>(caption.get())) starts.push_back(caption->StartTime);
    }
    return starts;
  };
  Frame();
  const auto first = noMoveStarts();
  ASSERT_EQ(first.size(), 1u);
  // While its caption plays, the search does not run again on every frame.
  Frames(150);
  EXPECT_EQ(noMoveStarts(), first);
  EXPECT_EQ(MainGame->Mode, 0);
  // Once it has played, no move is left still, and it is said again.
  Frames(60);
  const auto later = noMoveStarts();
  ASSERT_EQ(later.size(), 2u);
  EXPECT_GT(later.back(), first.front() + 3000);
}

TEST_F(LevelStates, TheBackgroundIsRebuiltOnlyWhenThePlayersIndexChanges) {
  player.CurrBG = 3;
  Enter(kRedBoard);
  const auto built = MainGame->Background;
  ASSERT_TRUE(built);
  EXPECT_EQ(built->index, 3);
  EXPECT_TRUE(built->Path.EndsWith("Background-4"));
  MainGame->OnLeave();
  Enter(kRedBoard);
  EXPECT_EQ(MainGame->Background, built);
  // An index that names no folder, from a damaged profile, takes the first one.
  player.CurrBG = 42;
  MainGame->OnLeave();
  Enter(kRedBoard);
  ASSERT_NE(MainGame->Background, built);
  EXPECT_TRUE(MainGame->Background->Path.EndsWith("Background-1"));
  EXPECT_EQ(MainGame->Background->index, 42);
}

}  // namespace
