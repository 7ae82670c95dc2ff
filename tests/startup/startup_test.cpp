/*
 * Checks the start-up steps one at a time, without running the game: registering the tunables,
 * filling them from the data file and saving the settings on quitting. RegisterTunables links
 * names to static variables in GlobalVars::RegisteredVariables, then InitGlobalVars reads the file
 * below bDir and sets the variables by name, so the tests call them in that order. The registry,
 * the folder paths and the tunables are all process-wide, which is why the fixture clears the
 * first two and TKeep can put tunables back.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/motion/orvel_pop_up.h"
#include "app/sound/sound_cues.h"
#include "app/system/settings.h"
#include "app/system/system_folders.h"
#include "app/tunables/global_vars.h"
#include "framework/core/data_folder.h"
#include "frontend/windows/profiles.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/main_game_settings.h"
#include "level/windows/summary.h"
#include "map/screen/map_buy_window.h"
#include "match3/board/tile.h"
#include "startup/startup.h"
#include "story/dialogs/talk.h"
#include "support/temp_folder.h"

namespace {

// Puts a variable back as it was when the scope ends.
template <typename T>
class TKeep {
 public:
  // Takes the copy at once, so a keeper has to be made before the test changes the variable. T is
  // deduced from the argument, which lets the tests write plain TKeep.
  explicit TKeep(T& variable) : variable_(variable), saved_(variable) {}
  ~TKeep() { variable_ = saved_; }
  // A copy would write the saved value back a second time, at the end of some other scope.
  TKeep(const TKeep&) = delete;
  TKeep& operator=(const TKeep&) = delete;

 private:
  // A reference, not a copy: the variable has to outlive the keeper. The static tunables do.
  T& variable_;
  T saved_;
};

class Startup : public ::testing::Test {
 protected:
  // The registry is static, so entries from an earlier test would otherwise show up in the list of
  // names compared below.
  void SetUp() override { GlobalVars::RegisteredVariables.Clear(); }
  void TearDown() override {
    GlobalVars::RegisteredVariables.Clear();
    // These globals may point into a temporary folder that belongs to the test body and is gone by
    // now.
    bDir = String();
    MyDocsFolder = String();
  }
};

TEST_F(Startup, TheShippedTunablesFileReachesEveryRegisteredTunable) {
  // Set to values other than those expected below, so a pass can only come from the file and not
  // from defaults or an earlier test.
  TOrvelPopUp::PopUpFadeSpeed = 0;
  TOrvelPopUp::OrvelPopUpSpeed = 0;
  isMusicContinued = 1;
  RegisterTunables();
  std::vector<String> names;
  for (const auto& entry : GlobalVars::RegisteredVariables) names.push_back(entry->name);
  // Compares order as well as spelling: names are held in capitals, in the order of registration.
  // A new tunable has to be added here at its place.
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
  // The environment has to name the source folder. The closing slash matters, as bDir is used as a
  // prefix of the file's path.
  bDir = String(std::getenv("VELMORA_SOURCE_DIR")) + "/assets/";
  InitGlobalVars();
  EXPECT_EQ(TOrvelPopUp::PopUpFadeSpeed, 0.05f);
  EXPECT_EQ(TOrvelPopUp::OrvelPopUpSpeed, 0.025f);
  EXPECT_EQ(isMusicContinued, 0);
}

TEST_F(Startup, EveryTunableKeySetsItsOwnVariable) {
  // The 22 keepers cover all 27 keys, because PowerMaxCollect takes six of them. Without these,
  // the odd values below would stay in the process for later tests.
  const TKeep keepA(ProfilesSettings::AutoProfileCreate);
  const TKeep keepB(TM3Tile::CrushTilesEffect);
  const TKeep keepC(TOrvelPopUp::PopUpFadeSpeed);
  const TKeep keepD(TOrvelPopUp::OrvelPopUpSpeed);
  // One keeper is enough for the six counts: they form a std::array, which is copied whole.
  const TKeep keepE(TPowerUpObj::PowerMaxCollect);
  const TKeep keepF(MainGameSettings::PowerUpsAvailableDuringFight);
  const TKeep keepG(MainGameSettings::FightChipId);
  const TKeep keepH(MainGameSettings::HPSpeed);
  const TKeep keepI(MainGameSettings::OneStarScore);
  const TKeep keepJ(MainGameSettings::TwoStarScore);
  const TKeep keepK(MainGameSettings::TriStarScore);
  const TKeep keepL(TSummary::ScoreToGoldRatio);
  const TKeep keepM(TSummary::TimeToGoldRatio);
  const TKeep keepN(TMapBuyWindow::PowerUpUnlocker1);
  const TKeep keepO(TMapBuyWindow::PowerUpUnlocker2);
  const TKeep keepP(TMapBuyWindow::PowerUpUnlocker3);
  const TKeep keepQ(TMapBuyWindow::PowerUpUnlocker4);
  const TKeep keepR(TMapBuyWindow::PowerUpUnlocker5);
  const TKeep keepS(isMusicContinued);
  const TKeep keepT(TTalk::TextMoveX);
  const TKeep keepU(TTalk::TextMoveY);
  const TKeep keepV(TTalk::DialogTextWidth);
  TempFolder data;
  // Each key in its own spelling and spacing, with a value unlike any default.
  data.Write("Data/GlobalVars.txt",
             "[One]\n"
             "AutoProfileCreate = false\n"
             "crushTilesEffect = TRUE\n"
             "  PopUpDarkFadeSpeed   = 0.25\n"
             "POPUPSHOWSPEED = 0.5\n"
             "PowerUp1CollectNeed = 11\nPowerUp2CollectNeed = 12\nPowerUp3CollectNeed = 13\n"
             "PowerUp4CollectNeed = 14\nPowerUp5CollectNeed = 15\nPowerUp6CollectNeed = 16\n"
             "[Two]\n"
             "PowerUpsAvailableDuringFight = true\n"
             "FightChipId = 7\n"
             "PlayerHitPointsSpeed = 2.5\n"
             "OneStarScore = 41\nTwoStarScore = 42\nTriStarScore = 43\n"
             "ScoreToGoldRatio = 0.75\nTimeToGoldRatio = 1.25\n"
             "PowerUp1Unlocker = 21\nPowerUp2Unlocker = 22\nPowerUp3Unlocker = 23\n"
             "PowerUp4Unlocker = 24\nPowerUp5Unlocker = 25\n"
             "ISMUSICCONTINUED = True\n"
             "DialogTextMoveX = 31\nDialogTextMoveY = 32\nDialogTextWidth = 33\n");
  RegisterTunables();
  bDir = data.Prefix();
  InitGlobalVars();
  // The words false and true, in whatever case, become 0 and 1 in the integer variables as well.
  EXPECT_EQ(ProfilesSettings::AutoProfileCreate, 0);
  EXPECT_TRUE(TM3Tile::CrushTilesEffect);
  // The fractions in this file, such as 0.25 and 2.5, are exact in binary, so comparing floats
  // with EXPECT_EQ is sound here.
  EXPECT_EQ(TOrvelPopUp::PopUpFadeSpeed, 0.25f);
  EXPECT_EQ(TOrvelPopUp::OrvelPopUpSpeed, 0.5f);
  // Key numbers start at 1 and the array at 0: PowerUp1CollectNeed = 11 lands in element 0. All
  // values differ, so two swapped keys would show.
  EXPECT_EQ(TPowerUpObj::PowerMaxCollect, (std::array<int, 6>{11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(MainGameSettings::PowerUpsAvailableDuringFight, 1);
  EXPECT_EQ(MainGameSettings::FightChipId, 7);
  EXPECT_EQ(MainGameSettings::HPSpeed, 2.5f);
  EXPECT_EQ(MainGameSettings::OneStarScore, 41);
  EXPECT_EQ(MainGameSettings::TwoStarScore, 42);
  EXPECT_EQ(MainGameSettings::TriStarScore, 43);
  EXPECT_EQ(TSummary::ScoreToGoldRatio, 0.75f);
  EXPECT_EQ(TSummary::TimeToGoldRatio, 1.25f);
  EXPECT_EQ(TMapBuyWindow::PowerUpUnlocker1, 21);
  EXPECT_EQ(TMapBuyWindow::PowerUpUnlocker2, 22);
  EXPECT_EQ(TMapBuyWindow::PowerUpUnlocker3, 23);
  EXPECT_EQ(TMapBuyWindow::PowerUpUnlocker4, 24);
  EXPECT_EQ(TMapBuyWindow::PowerUpUnlocker5, 25);
  EXPECT_EQ(isMusicContinued, 1);
  EXPECT_EQ(TTalk::TextMoveX, 31);
  EXPECT_EQ(TTalk::TextMoveY, 32);
  EXPECT_EQ(TTalk::DialogTextWidth, 33);
}

TEST_F(Startup, QuittingSavesTheSettings) {
  TempFolder home;
  // The file itself is of no interest; writing it makes the Data folder exist before the settings
  // are saved there.
  home.Write("Data/keep", "");
  MyDocsFolder = home.Prefix();
  Settings::MusicOn = 0;
  SaveOnQuit();
  EXPECT_NE(home.Read("Data/Settings.txt").find("MusicOn = 0\n"), std::string::npos);
  // The setting is static, so it is switched on again for the tests that follow in this process.
  Settings::MusicOn = 1;
}

}  // namespace
