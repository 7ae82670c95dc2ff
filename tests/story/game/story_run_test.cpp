#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/scene/control.h"
#include "app/scene/pop_up.h"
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
};

}  // namespace

// A new player's game, clicked through: Play, the relaxed pace, the intro skipped, the first
// level's dialog skipped, and the first tip shows over the board.
TEST_F(StoryRun, TheIntroLeadsToTheFirstLevelWhoseDialogAndTipShowAndCanBeSkipped) {
  TRig rig;
  TClicker clicker;
  enum class Step { Menu, Pace, Intro, Level, Dialog, Tip } step = Step::Menu;
  int introScenes = 0;
  int dialogId = 0;
  int tipId = 0;
  bool dialogSkipped = false;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) {
    if (frame == 2) r.GainFocus();
    clicker.Step(r, frame);
    if (frame > 9000) {
      const auto top = Control::CurrScreen ? Control::CurrScreen->ShowedPopUps.Last() : nullptr;
      ADD_FAILURE() << "stuck on "
                    << (Control::CurrScreen ? Control::CurrScreen->Name.ToUtf8() : "") << " under "
                    << (top ? top->Name.ToUtf8() : "no window");
      r.RequestQuit();
    }
    if (clicker.Busy()) return;
    switch (step) {
      case Step::Menu:
        if (Current("MainMenu")) step = Step::Pace;
        break;
      case Step::Pace:
        if (frame % 60 == 0) {
          const auto top = Control::CurrScreen ? Control::CurrScreen->ShowedPopUps.Last() : nullptr;
          if (top && top->Name == "PickMode") {
            clicker.Start(r, frame, 648, 326);
          } else if (!top && Current("MainMenu")) {
            clicker.Start(r, frame, 1258, 700);
          }
        }
        if (Current("Intro")) step = Step::Intro;
        break;
      case Step::Intro:
        if (Current("Intro")) introScenes = std::max(introScenes, Intro->Scenes.Count());
        if (Intro->CurrScene && frame % 120 == 0) clicker.Start(r, frame, 1300, 733);
        if (Current("MainGame")) step = Step::Level;
        break;
      case Step::Level:
        if (DialogShown()) {
          dialogId = Dialogs->CurrDialog->id;
          step = Step::Dialog;
        }
        break;
      case Step::Dialog:
        if (DialogShown() && frame % 90 == 0) clicker.Start(r, frame, 1300, 733);
        if (!DialogShown()) {
          dialogSkipped = true;
          step = Step::Tip;
        }
        break;
      case Step::Tip:
        if (Tutorial && Tutorial->CurrTip) {
          tipId = Tutorial->CurrTip->id;
          r.RequestQuit();
        }
        break;
    }
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited) << outcome.message.ToUtf8();
  EXPECT_EQ(step, Step::Tip);
  EXPECT_EQ(introScenes, 9);
  EXPECT_EQ(dialogId, 2);
  EXPECT_TRUE(dialogSkipped);
  EXPECT_EQ(tipId, 1);
}
