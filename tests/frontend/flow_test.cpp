/*
 * Follows the game's flow between screens: winning, cheating, continuing, finishing, restarting
 * and starting a new game. Most calls pick the next screen and hand it to the global Crosser, and
 * the tests read it back as the crossing's target; the cheat instead switches Control::CurrScreen
 * at once. The flow fixture fills the global links, the current screen and the current profile
 * with fresh objects for a test and clears them afterwards. The window test stands apart and
 * checks how a profile becomes current.
 */
#include <gtest/gtest.h>

#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "frontend/menu/credits.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/game_links.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/pick_mode.h"
#include "frontend/windows/profiles.h"

namespace {

// A screen that counts its entries and exits.
class TCountingScreen : public TScreen {
 public:
  int prepared = 0;
  int left = 0;
  void OnPrepare() override { ++prepared; }
  void OnLeave() override { ++left; }
};

std::shared_ptr<TCountingScreen> MakeScreen(const char* name) {
  auto screen = std::make_shared<TCountingScreen>();
  screen->Name = name;
  // Registered under its name: the main menu has no link in GameLinks here, so the flow can reach
  // it through this list.
  Control::Screens.AddLast(screen);
  return screen;
}

class FlowTest : public testing::Test {
 protected:
  void SetUp() override {
    Crosser = std::make_shared<TCrosser>();
    GameLinks::LevelScreen = level;
    GameLinks::MapScreen = map;
    GameLinks::Outro = outro;
    Control::CurrScreen = level;
    CurrProfile = profile;
  }
  void TearDown() override {
    // The lists and links are global, so what stays in them would reach the next test.
    Control::Screens.Clear();
    Control::CurrScreen = nullptr;
    // A transition started while one runs takes the running one as its old screen.
    Crosser->OldScreen = Crosser->NewScreen = nullptr;
    Crosser = nullptr;
    GameLinks::LevelScreen = GameLinks::MapScreen = GameLinks::Outro = nullptr;
    CurrProfile = nullptr;
  }
  // Where the last transition was going.
  std::shared_ptr<TScreen> Target() const { return Crosser->NewScreen; }
  void Buy(int count) {
    for (int i = 0; i < count; ++i)
      profile->BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(i));
  }

  std::shared_ptr<TCountingScreen> level = MakeScreen("MainGame");
  std::shared_ptr<TCountingScreen> map = MakeScreen("MapScreen");
  std::shared_ptr<TCountingScreen> outro = MakeScreen("Outro");
  std::shared_ptr<TCountingScreen> menu = MakeScreen("MainMenu");
  std::shared_ptr<TProfile> profile = std::make_shared<TProfile>();
};

TEST_F(FlowTest, WinningMovesOnByTheCampaignsCounts) {
  struct TCase {
    int stage, level, bought;
    int nextStage, nextLevel;
    bool toOutro;
  };
  // Columns are stage, level, upgrades bought, then the expected stage, level and whether the
  // outro follows. Level 13 ends stage 1, 19 stage 2 and 21 stage 4. After level 22 of stage 5 the
  // level still moves on to 23, one past the end; with 32 upgrades the outro follows, with 31 the
  // map.
  const TCase cases[] = {
      {1, 5, 0, 1, 6, false},  {1, 13, 0, 2, 1, false},   {2, 19, 0, 3, 1, false},
      {4, 21, 0, 5, 1, false}, {5, 22, 31, 5, 23, false}, {5, 22, 32, 5, 23, true},
  };
  for (const auto& c : cases) {
    profile->BoughtUpgrades.Clear();
    Buy(c.bought);
    profile->CurrStageID = c.stage;
    profile->CurrLevelId = c.level;
    profile->FLOW_ContinueFromSummary();
    EXPECT_EQ(profile->CurrStageID, c.nextStage) << c.stage << "/" << c.level;
    EXPECT_EQ(profile->CurrLevelId, c.nextLevel) << c.stage << "/" << c.level;
    EXPECT_EQ(Target(), c.toOutro ? std::shared_ptr<TScreen>(outro) : map);
  }
}

TEST_F(FlowTest, TheCheatSkipsOnlyToLevelsThatExistAndEntersTheNextScreenProperly) {
  profile->CurrStageID = 1;
  profile->CurrLevelId = 13;
  profile->FLOW_CHEAT_NextLevel();
  EXPECT_EQ(profile->CurrStageID, 2);
  EXPECT_EQ(profile->CurrLevelId, 1);
  EXPECT_EQ(Control::CurrScreen, map);
  // The cheat runs no crossing, so it has to see to the leave and prepare steps itself, once each.
  EXPECT_EQ(level->left, 1);
  EXPECT_EQ(map->prepared, 1);

  Control::CurrScreen = level;
  profile->CurrStageID = 5;
  profile->CurrLevelId = 22;
  profile->FLOW_CHEAT_NextLevel();
  EXPECT_EQ(profile->CurrStageID, 5);
  EXPECT_EQ(profile->CurrLevelId, 23);
  // No upgrades were bought, yet the outro follows: the cheat does not ask for the 32 that winning
  // needs.
  EXPECT_EQ(Control::CurrScreen, outro);
  EXPECT_EQ(outro->prepared, 1);
}

TEST_F(FlowTest, ContinuingAtTheEndGoesToTheMapNotAnEmptyLevel) {
  profile->CurrStageID = 5;
  profile->CurrLevelId = 23;
  profile->CurrScreen = level;  // recorded when the summary led straight to the outro
  profile->FLOW_ContinueGame();
  EXPECT_EQ(Target(), map);
  // A level object exists even at 5/23, so a null check alone does not tell whether there is
  // something to play.
  ASSERT_NE(profile->CurrLevel, nullptr);
  EXPECT_FALSE(profile->HasPlayableLevel());
}

TEST_F(FlowTest, AMissingLevelFileLeadsToTheMainMenu) {
  // Stage 3 has no level 99. Playing from the map, continuing and restarting must all turn to the
  // menu rather than enter a level that could not be loaded.
  profile->CurrStageID = 3;
  profile->CurrLevelId = 99;
  profile->FLOW_PlayFromMap();
  EXPECT_EQ(Target(), menu);
  profile->CurrScreen = level;
  profile->FLOW_ContinueGame();
  EXPECT_EQ(Target(), menu);
  // Restarting runs inside a transition to the level screen, which turns to the menu.
  Crosser->NewScreen = level;
  RestartLevelCallback();
  EXPECT_EQ(Target(), menu);
}

TEST_F(FlowTest, PlayFromMapAtTheEndGoesToTheOutro) {
  profile->CurrStageID = 5;
  profile->CurrLevelId = 23;
  profile->FLOW_PlayFromMap();
  // The same position as when continuing, but here it leads to the outro and not back to the map.
  EXPECT_EQ(Target(), outro);
}

TEST_F(FlowTest, FinishingLeavesNothingToContinueButKeepsTheProgress) {
  profile->CurrStageID = 5;
  profile->CurrLevelId = 23;
  profile->Cash = 40;
  profile->Score = 900;
  profile->CurrScreen = map;
  profile->FLOW_Finish();
  EXPECT_FALSE(profile->isAbleToContinue());
  EXPECT_EQ(profile->CurrLevelId, 23);
  EXPECT_EQ(profile->Cash, 40);
  EXPECT_EQ(profile->Score, 900);
}

TEST_F(FlowTest, TheEndOfTheGameShowsTheCreditsThatLeadToTheMainMenu) {
  Credits = std::make_shared<TCredits>();
  MainMenu = std::make_shared<TMainMenu>();
  // Set to the map first, so the check below proves that the call changes it to the main menu.
  Credits->ScreenToGo = map;
  ShowCreditsAfterGame();
  EXPECT_EQ(Target(), Credits);
  EXPECT_EQ(Credits->ScreenToGo, MainMenu);
  EXPECT_EQ(Credits->WasTheGameEnd, 1);
  Credits = nullptr;
  MainMenu = nullptr;
}

class ProfilesWindowTest : public testing::Test {
 protected:
  void SetUp() override { Profiles = std::make_shared<TProfiles>(); }
  void TearDown() override {
    Profiles = nullptr;
    CurrProfile = nullptr;
  }
  std::shared_ptr<TProfile> Add(const char* name) {
    auto profile = std::make_shared<TProfile>();
    profile->Name = name;
    Profiles->ProfilesList.AddLast(profile);
    return profile;
  }
};

TEST_F(ProfilesWindowTest, ATakenAutomaticNameBecomesCurrent) {
  // The list names no current profile, and the automatic name (empty before the window's
  // texts are read) is taken: that profile is the one to play, not none for ever.
  Add("ANN");
  // Added second and not made current, so a pick of the first profile in the list would be
  // noticed.
  const auto taken = Add("");
  ProfilesSettings::AutoProfileCreate = 1;
  RequestNewProfile();
  EXPECT_EQ(CurrProfile, taken);
  EXPECT_EQ(Profiles->ProfilesList.Count(), 2);
}

// Without the story wired in, a new game crosses to the level screen; in the crossing's middle
// the profile starts afresh and its first level is loaded through the game flow, which turns
// to the main menu when that level has no file.
TEST_F(FlowTest, ANewGameWithoutTheStoryLoadsItsFirstLevelThroughTheFlow) {
  class TRecordingProfile : public TProfile {
   public:
    int restarts = 0;
    // Counts and then runs the real method, so the level is still loaded through the flow.
    void FLOW_RestartLevel() override {
      ++restarts;
      TProfile::FLOW_RestartLevel();
    }
  };
  const auto player = std::make_shared<TRecordingProfile>();
  // Leftovers of an earlier game, different from the 1, 1 and 0 expected after the restart.
  player->CurrStageID = 3;
  player->CurrLevelId = 7;
  player->Cash = 50;
  CurrProfile = player;
  PickMode = std::make_shared<TPickMode>();
  Control::CurrScreen = menu;
  PickMode->Go();
  EXPECT_EQ(Target(), level);
  EXPECT_EQ(player->CurrStageID, 3) << "nothing changes before the crossing's middle";
  ASSERT_TRUE(Crosser->AtEndFunc);
  // Called by hand, since nothing here runs the crossing forward. It tries to load the level,
  // finds no file and turns the running crossing from the level screen to the menu.
  Crosser->AtEndFunc();
  EXPECT_EQ(player->restarts, 1);
  EXPECT_EQ(player->CurrStageID, 1);
  EXPECT_EQ(player->CurrLevelId, 1);
  EXPECT_EQ(player->Cash, 0);
  ASSERT_NE(player->CurrLevel, nullptr);
  EXPECT_EQ(Target(), menu) << "no level files here";
  PickMode = nullptr;
}

}  // namespace
