/*
 * Drives the tutorial pop-up frame by frame from tip scripts written into the fixture's folder,
 * and checks which tip is current after each step. The constructor points the StoryLinks hooks at
 * the fixture's own fields, so a test sets what the board answers and reads back what the tips
 * asked for. Load has to come before Update, because it creates the Tutorial object that is being
 * driven. The list player.tips holds the ids still to be started: Load fills it, and a tip that
 * starts loses its entry.
 */
#include <gtest/gtest.h>

#include "app/system/settings.h"
#include "story/support/story_fixture.h"
#include "story/tutorial/tutorial_pop_up.h"

namespace {

class Tutorials : public StoryTest {
 protected:
  std::optional<TTilePoint> chipTile;
  int hints = 0;
  int reds = 0;
  Tutorials() {
    Settings::TutorialOn = 1;
    StoryLinks::ChipTileOnBoard = [this](int kind) {
      return kind == 3 ? chipTile : std::optional<TTilePoint>();
    };
    StoryLinks::ShowHint = [this] { ++hints; };
    StoryLinks::ShowReds = [this](int ms) { reds = ms; };
  }
  // The hooks set in the constructor capture this fixture and outlive it as globals, so they are
  // cleared here; otherwise a later test could call into a destroyed object or find the old tips.
  ~Tutorials() override {
    StoryLinks::ChipTileOnBoard = nullptr;
    StoryLinks::ShowHint = nullptr;
    StoryLinks::ShowReds = nullptr;
    StoryLinks::isPowerUpActivated = nullptr;
    Tutorial = nullptr;
    TipsList.Clear();
  }
  void Load(const std::string& tips, const std::string& texts = "") {
    folder.Write("Data/Tutorial.txt", tips);
    folder.Write("local/en/txt/Tutorial.txt", texts);
    Tutorial = CreateTutorialPopUp();
    Tutorial->Setup();
    // Setup has to fill TipsList first; without these ids the loaded tips would count as done.
    for (const auto& tip : TipsList) player.tips.push_back(tip->id);
  }
  void Update(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      UpdateTutorial();
      // A press lasts one frame: with leftPressed set, Update(100) gives one pressed frame and 99
      // without a press.
      mouse->leftPressed = 0;
    }
  }
};

}  // namespace

TEST_F(Tutorials, TextsParseByWordPositionAndUnknownWordsAreDropped) {
  auto screen = std::make_shared<TScreen>();
  screen->Init(5, "MainGame", true);
  Control::CurrScreen = screen;
  struct Case {
    const char* text;
    bool made;
    int holds;
  };
  // With level 3 and stage 2, "LEVELSTAGE 3 2" holds and "2 3" does not. Tip 4 is still pending,
  // so "TIPDONE 4" fails, while 9 is absent from the list and counts as done.
  player.level = 3;
  player.stage = 2;
  player.tips = {4};
  const Case cases[] = {
      {"screen maingame", true, 1},
      {"SCREEN  MainGame", true, 0},
      {" SCREEN MainGame", false, 0},
      {"LEVELSTAGE 3 2", true, 1},
      {"levelstage 2 3", true, 0},
      {"LEVELSTAGE 3", true, 0},
      {"TIPDONE 9", true, 1},
      {"TIPDONE 4", true, 0},
      {"CANAFFORDUPGRADE", true, 0},
      {"POWERUPCHARGED 9", true, 0},
      {"CHIPPRESENT 3", true, 0},
      {"BOGUS 1", false, 0},
      {"   ", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto condition = CreateTipCondition(c.text);
    ASSERT_EQ(condition != nullptr, c.made);
    if (condition) {
      EXPECT_EQ(condition->isChecked(), c.holds);
    }
  }
  // The hook agrees to index 0 alone, so the next check shows that the number in the text counts
  // from 1: POWERUPCHARGED 1 asks about index 0.
  StoryLinks::isPowerUpActivated = [](int n) { return n == 0; };
  EXPECT_EQ(CreateTipCondition("POWERUPCHARGED 1")->isChecked(), 1);
  chipTile = TTilePoint{200.7f, 300.2f};
  EXPECT_EQ(CreateTipCondition("CHIPPRESENT 3")->isChecked(), 1);
  EXPECT_TRUE(CreateTipAction("SHOW "));
  EXPECT_FALSE(CreateTipAction("JUMP"));
}

TEST_F(Tutorials, ATipStartsOnceShowsRunsItsActionsAndFadesOutOnAClick) {
  Load(
      "Tip { Id = 1; DrawY = 100; Text = 1\n"
      "  Conditions { c = \"CHIPPRESENT 3\" }\n"
      "  Actions { a = \"SHOW\"; a = \"CHIPARROW 3\"; a = \"DELAY 500\"; a = \"ARROW 500 300 90\";"
      " a = \"SHOWHINT\"; a = \"LIGHTUPREDS\" } }\n"
      "Tip { Id = 2; Actions { a = \"SHOW\" } }\n",
      "Match three chips\n");
  const auto tip = GetTipById(1);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->TextX, 112);
  EXPECT_EQ(tip->TextY, 110);
  // Tip 1 waits for its chip, so tip 2, which has no conditions, starts first.
  Update();
  EXPECT_EQ(Tutorial->CurrTip, GetTipById(2));
  EXPECT_EQ(player.tips, std::vector<int>{1});
  Update(20);
  mouse->leftPressed = 1;
  Update();
  Update(25);
  EXPECT_EQ(Tutorial->CurrTip, nullptr);
  chipTile = TTilePoint{200.7f, 300.2f};
  Update();
  ASSERT_EQ(Tutorial->CurrTip, tip);
  EXPECT_TRUE(player.tips.empty());
  Update(2);
  ASSERT_EQ(tip->Arrows.Count(), 1);
  // The arrow gets whole pixels: 200.7 becomes 200, and 300.2 less 64 becomes 236, which puts it
  // above the tile.
  EXPECT_EQ(tip->Arrows.First()->x, 200);
  EXPECT_EQ(tip->Arrows.First()->y, 236);
  // The delay holds the chain for its 500 ms.
  Update(10);
  EXPECT_EQ(tip->Arrows.Count(), 1);
  // Frames do not move this clock, so the ten updates above left the delay waiting; 600 ms more
  // takes it past 500.
  clock->now += 600;
  Update(4);
  EXPECT_EQ(tip->Arrows.Count(), 2);
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(reds, 3000);
  Update(10);
  // A click while fully shown fades it out; it ends when its alpha reaches 0.
  EXPECT_EQ(tip->Alpha, 1);
  mouse->leftPressed = 1;
  Update();
  // The click frame and these 19 leave the tip current; it has ended two frames later.
  Update(19);
  EXPECT_EQ(Tutorial->CurrTip, tip);
  Update(2);
  EXPECT_EQ(Tutorial->CurrTip, nullptr);
}

TEST_F(Tutorials, ATipWithoutShowHoldsUntilATransitionAndTipsOffStartNothing) {
  Load("Tip { Id = 1 }\nTip { Id = 2; Actions { a = \"SHOW\" } }\n");
  Settings::TutorialOn = 0;
  Update(5);
  EXPECT_EQ(Tutorial->CurrTip, nullptr);
  EXPECT_EQ(player.tips.size(), 2u);
  Settings::TutorialOn = 1;
  Update();
  EXPECT_EQ(Tutorial->CurrTip, GetTipById(1));
  mouse->leftPressed = 1;
  // The press reaches the first of these frames, and still the tip stays: without SHOW it is not
  // fully shown, so a click has nothing to fade out.
  Update(100);
  EXPECT_EQ(Tutorial->CurrTip, GetTipById(1));
  ClearTutorialTip();
  Update();
  EXPECT_EQ(Tutorial->CurrTip, GetTipById(2));
  // A missing chip gives no arrow.
  const auto arrow = CreateTipAction("CHIPARROW 3");
  arrow->Run(*GetTipById(2));
  EXPECT_TRUE(GetTipById(2)->Arrows.IsEmpty());
}
