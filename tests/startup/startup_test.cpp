#include <gtest/gtest.h>

#include <vector>

#include "app/motion/orvel_pop_up.h"
#include "app/sound/sound_cues.h"
#include "app/system/settings.h"
#include "app/system/system_folders.h"
#include "app/tunables/global_vars.h"
#include "framework/core/data_folder.h"
#include "startup/startup.h"
#include "support/temp_folder.h"

namespace {

class Startup : public ::testing::Test {
 protected:
  void SetUp() override { GlobalVars::RegisteredVariables.Clear(); }
  void TearDown() override {
    GlobalVars::RegisteredVariables.Clear();
    bDir = String();
    MyDocsFolder = String();
  }
};

TEST_F(Startup, TheShippedTunablesFileReachesEveryRegisteredTunable) {
  TOrvelPopUp::PopUpFadeSpeed = 0;
  TOrvelPopUp::OrvelPopUpSpeed = 0;
  isMusicContinued = 1;
  RegisterTunables();
  std::vector<String> names;
  for (const auto& entry : GlobalVars::RegisteredVariables) names.push_back(entry->name);
  EXPECT_EQ(names, (std::vector<String>{"AUTOPROFILECREATE",
                                        "CRUSHTILESEFFECT",
                                        "POPUPDARKFADESPEED",
                                        "POPUPSHOWSPEED",
                                        "POWERUP1COLLECTNEED",
                                        "POWERUP2COLLECTNEED",
                                        "POWERUP3COLLECTNEED",
                                        "POWERUP4COLLECTNEED",
                                        "POWERUP5COLLECTNEED",
                                        "POWERUP6COLLECTNEED",
                                        "POWERUPSAVAILABLEDURINGFIGHT",
                                        "FIGHTCHIPID",
                                        "PLAYERHITPOINTSSPEED",
                                        "ONESTARSCORE",
                                        "TWOSTARSCORE",
                                        "TRISTARSCORE",
                                        "SCORETOGOLDRATIO",
                                        "TIMETOGOLDRATIO",
                                        "POWERUP1UNLOCKER",
                                        "POWERUP2UNLOCKER",
                                        "POWERUP3UNLOCKER",
                                        "POWERUP4UNLOCKER",
                                        "POWERUP5UNLOCKER",
                                        "ISMUSICCONTINUED",
                                        "DIALOGTEXTMOVEX",
                                        "DIALOGTEXTMOVEY",
                                        "DIALOGTEXTWIDTH"}));
  bDir = String(std::getenv("VELMORA_SOURCE_DIR")) + "/assets/";
  InitGlobalVars();
  EXPECT_EQ(TOrvelPopUp::PopUpFadeSpeed, 0.05f);
  EXPECT_EQ(TOrvelPopUp::OrvelPopUpSpeed, 0.025f);
  EXPECT_EQ(isMusicContinued, 0);
}

TEST_F(Startup, QuittingSavesTheSettings) {
  TempFolder home;
  home.Write("Data/keep", "");
  MyDocsFolder = home.Prefix();
  Settings::MusicOn = 0;
  SaveOnQuit();
  EXPECT_NE(home.Read("Data/Settings.txt").find("MusicOn = 0\n"), std::string::npos);
  Settings::MusicOn = 1;
}

}  // namespace
