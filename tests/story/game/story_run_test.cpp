#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "frontend/profile/profile.h"
#include "level/screen/main_game.h"
#include "match3/level/level.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "story/player/dialogs_pop_up.h"
#include "story/scenes/intro_outro.h"
#include "story/tutorial/tutorial_pop_up.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace {

/// A click as the player makes it: the pointer arrives, the button goes down on a later
/// frame and up two frames after.
struct TClicker {
  int x = 0;
  int y = 0;
  int at = -1;
  void Start(TRig& rig, int frame, int px, int py) {
    x = px;
    y = py;
    at = frame;
    rig.MovePointer(x, y);
  }
  void Step(TRig& rig, int frame) {
    if (at < 0) return;
    if (frame == at + 3) rig.PressButton();
    if (frame == at + 5) {
      rig.ReleaseButton();
      at = -1;
    }
  }
  bool Busy() const { return at >= 0; }
};

bool Current(const char* name) {
  return Control::CurrScreen && Control::CurrScreen->Name == name;
}

bool DialogShown() {
  return Dialogs && Control::CurrScreen && Control::CurrScreen->ShowedPopUps.Contains(Dialogs);
}

class StoryRun : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());
    // A player who has not started a game yet.
    home.Write("Library/Preferences/.Velmora/Profiles/Profiles.txt",
               "CurrProfile = \"84-69-83-84-69-82\"\nProfile{\n\tName = \"TESTER\"\n}\n");
    home.Write("Library/Preferences/.Velmora/Profiles/84-69-83-84-69-82.txt",
               "Data{\n\tName = \"TESTER\"\n}\n");
  }
  void TearDown() override { SetMessageBoxBackend(nullptr); }
  TempFolder home;
  TEnvGuard env{"HOME", home.Root().string()};

  // A tip as it came fully into view, with the level's clock at that moment.
  struct TTipSeen {
    int id = 0;
    std::string text;
    int stage = 0;
    int level = 0;
    int seconds = 0;
    int limit = 0;
  };
  enum class Step { Menu, Pace, Intro, Level, Dialog, Tip };
  struct TFirstLevel {
    TRunOutcome outcome;
    Step step = Step::Menu;
    int introScenes = 0;
    int dialogId = 0;
    bool dialogSkipped = false;
    std::vector<TTipSeen> tips;
  };

  // A new player's game, clicked through: Play, the pace at the pixel row paceY of the pace
  // window, the intro skipped, the first level's dialog skipped, and then each tip over the
  // board read once it is fully shown and clicked away, until `enough` says so.
  TFirstLevel PlayNewGame(int paceY, const std::function<bool(const TTipSeen&)>& enough) {
    TRig rig;
    TClicker clicker;
    TFirstLevel seen;
    auto& step = seen.step;
    seen.outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) {
      if (frame == 2) r.GainFocus();
      clicker.Step(r, frame);
      if (frame > 12000) {
        const auto top = Control::CurrScreen ? Control::CurrScreen->ShowedPopUps.Last() : nullptr;
        ADD_FAILURE() << "stuck on "
                      << (Control::CurrScreen ? Control::CurrScreen->Name.ToUtf8() : "")
                      << " under " << (top ? top->Name.ToUtf8() : "no window");
        r.RequestQuit();
      }
      if (clicker.Busy()) return;
      switch (step) {
        case Step::Menu:
          if (Current("MainMenu")) step = Step::Pace;
          break;
        case Step::Pace:
          if (frame % 60 == 0) {
            const auto top =
                Control::CurrScreen ? Control::CurrScreen->ShowedPopUps.Last() : nullptr;
            if (top && top->Name == "PickMode") {
              clicker.Start(r, frame, 648, paceY);
            } else if (!top && Current("MainMenu")) {
              clicker.Start(r, frame, 1258, 700);
            }
          }
          if (Current("Intro")) step = Step::Intro;
          break;
        case Step::Intro:
          if (Current("Intro"))
            seen.introScenes = std::max(seen.introScenes, Intro->Scenes.Count());
          if (Intro->CurrScene && frame % 120 == 0) clicker.Start(r, frame, 1300, 733);
          if (Current("MainGame")) step = Step::Level;
          break;
        case Step::Level:
          if (DialogShown()) {
            seen.dialogId = Dialogs->CurrDialog->id;
            step = Step::Dialog;
          }
          break;
        case Step::Dialog:
          if (DialogShown() && frame % 90 == 0) clicker.Start(r, frame, 1300, 733);
          if (!DialogShown()) {
            seen.dialogSkipped = true;
            step = Step::Tip;
          }
          break;
        case Step::Tip: {
          const auto tip = Tutorial ? Tutorial->CurrTip : nullptr;
          if (!Current("MainGame") || !tip || tip->Alpha < 1 || tip->dAlpha < 1) break;
          TTipSeen at{.id = tip->id,
                      .text = {},
                      .stage = CurrProfile->CurrStageID,
                      .level = CurrProfile->CurrLevelId,
                      .seconds = MainGame->Level->Seconds,
                      .limit = MainGame->Level->MaxSeconds};
          for (const auto& line : tip->Text->texts) at.text += line.ToUtf8() + " ";
          seen.tips.push_back(at);
          if (enough(at)) {
            r.RequestQuit();
          } else {
            clicker.Start(r, frame, 683, 384);
          }
          break;
        }
      }
    });
    return seen;
  }
};

}  // namespace

// A new player's game at the relaxed pace: the intro leads to the first level, whose dialog and
// first tip show and can be skipped.
TEST_F(StoryRun, TheIntroLeadsToTheFirstLevelWhoseDialogAndTipShowAndCanBeSkipped) {
  const auto seen = PlayNewGame(326, [](const TTipSeen&) { return true; });
  EXPECT_EQ(seen.outcome.end, TRunOutcome::End::Exited) << seen.outcome.message.ToUtf8();
  EXPECT_EQ(seen.step, Step::Tip);
  EXPECT_EQ(seen.introScenes, 9);
  EXPECT_EQ(seen.dialogId, 2);
  EXPECT_TRUE(seen.dialogSkipped);
  ASSERT_FALSE(seen.tips.empty());
  EXPECT_EQ(seen.tips[0].id, 1);
}

// A timed game's first level is where the clock is first told of: the tip about it shows there,
// while little of the limit has gone.
TEST_F(StoryRun, AtTheTimedPaceTheFirstLevelTellsOfTheClockEarly) {
  const auto seen = PlayNewGame(406, [](const TTipSeen& tip) {
    return tip.text.find("clock") != std::string::npos || tip.stage != 1 || tip.level != 1;
  });
  EXPECT_EQ(seen.outcome.end, TRunOutcome::End::Exited) << seen.outcome.message.ToUtf8();
  ASSERT_FALSE(seen.tips.empty());
  const auto& clock = seen.tips.back();
  EXPECT_NE(clock.text.find("clock"), std::string::npos) << "no tip about the clock in 1-1";
  EXPECT_EQ(clock.stage * 100 + clock.level, 101);
  EXPECT_GT(clock.limit, 0);
  EXPECT_LE(clock.seconds * 4, clock.limit) << clock.seconds << " of " << clock.limit << " s gone";
}
