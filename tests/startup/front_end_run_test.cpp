/*
 * Starts the whole game through RunVelmora against a temporary home folder and checks how player
 * profiles are chosen and saved, and how the main menu reacts to lost focus. A test seeds that
 * folder or leaves it empty, then a per-frame callback waits for the menu with a profile loaded.
 * The callback has to request the quit itself, because the outcome and the saved files are checked
 * after Run returns.
 */
#include <gtest/gtest.h>

#include "app/scene/control.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/profiles.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kProfiles = "Library/Preferences/.Velmora/Profiles/";

// The real game from its first line up to the main menu, with a home folder of the test's.
class FrontEndRun : public ::testing::Test {
 protected:
  void SetUp() override { SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>()); }
  void TearDown() override { SetMessageBoxBackend(nullptr); }

  // Runs until the main menu is current with a player, notes that player and quits.
  TRunOutcome RunToTheMenu(String& player) {
    TRig rig;
    return rig.Run(RunVelmora, [&](TRig& r, int) {
      // The screen alone is not enough: CurrProfile is dereferenced just below, so the callback
      // goes on waiting while it is null.
      if (Control::CurrScreen != MainMenu || !CurrProfile) return;
      player = CurrProfile->Name;
      r.RequestQuit();
    });
  }

  // Must stay above env, whose initializer reads home.Root(); members are built in declaration
  // order.
  TempFolder home;
  TEnvGuard env{"HOME", home.Root().string()};
};

TEST_F(FrontEndRun, AnEmptyHomeGetsTheAutomaticPlayerSavedOnQuitting) {
  String player;
  const auto outcome = RunToTheMenu(player);
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(player, String("DETECTIVE"));
  EXPECT_EQ(home.Read(std::string(kProfiles) + "Profiles.txt"),
            "CurrProfile = \"68-69-84-69-67-84-73-86-69\"\n"
            "Profile{\n\tName = \"DETECTIVE\"\n\tId = \"68-69-84-69-67-84-73-86-69\"\n}\n");
  EXPECT_NE(home.Read(std::string(kProfiles) + "68-69-84-69-67-84-73-86-69.txt").find("Stage = 0"),
            std::string::npos);
}

TEST_F(FrontEndRun, AMissingProfileFileCostsTheOthersNothing) {
  // BOB is listed but his file is gone; ANN's file holds her progress.
  home.Write(std::string(kProfiles) + "Profiles.txt",
             "CurrProfile = \"65-78-78\"\nProfile{\n\tName = \"BOB\"\n}\n"
             "Profile{\n\tName = \"ANN\"\n}\n");
  // The file is named by the character codes of the player's name, joined with dashes: A is 65 and
  // N is 78, so ANN becomes 65-78-78.
  home.Write(std::string(kProfiles) + "65-78-78.txt", "Data{\n\tMoney = 1234\n\tScore = 99\n}\n");
  String player;
  const auto outcome = RunToTheMenu(player);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(player, String("ANN"));
  EXPECT_NE(home.Read(std::string(kProfiles) + "65-78-78.txt").find("Money = 1234"),
            std::string::npos);
}

TEST_F(FrontEndRun, TheMainMenuPausesWhileTheGameIsInactive) {
  TRig rig({.drawing = TRigOptions::Drawing::Recorded});
  int atMenu = 0;
  bool paused = false;
  const auto drew = [](const TRig& r, const char* text) {
    for (const auto& call : r.LastFrameCalls()) {
      if (call.kind == TDrawCall::Kind::Text && call.text == text) return true;
    }
    return false;
  };
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) {
    // Zero means the menu has not come up yet; afterwards atMenu keeps the frame in which it did,
    // and the steps below count from it.
    if (atMenu == 0) {
      if (Control::CurrScreen == MainMenu && CurrProfile) {
        atMenu = frame;
        r.LoseFocus();
      }
      return;
    }
    if (frame == atMenu + 3) {
      paused = drew(r, "Paused");
      r.GainFocus();
    }
    if (frame == atMenu + 6) r.RequestQuit();
  });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_GT(atMenu, 0);
  EXPECT_TRUE(paused);
}

}  // namespace
