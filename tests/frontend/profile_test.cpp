/*
 * Checks that player profiles and the list of them survive a trip through real files, and that the
 * rules on names, progress and power-ups hold. The fixture points the per-user folder at a
 * temporary one, registers two named screens and supplies a factory for empty maps, since loading
 * turns stored text back into those objects. Most tests then save, replace the objects in memory
 * and load again, or compare the written file byte for byte. The code under test works through
 * globals such as CurrProfile, Profiles and MyDocsFolder, so TearDown has to put them back before
 * the next test.
 */
#include <gtest/gtest.h>

#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "app/system/system_folders.h"
#include "framework/core/data_folder.h"
#include "frontend/profile/game_links.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/profiles.h"
#include "map/screen/map_buy_window.h"
#include "support/temp_folder.h"

namespace {

// A map that keeps its chapter and object ids, as the city map does in its block.
class TTestMap : public TProfileMap {
 public:
  int etap = 0;
  String objects;
  // Ids that isObject_ForPowerUp reports as standing on the map. They are neither saved nor
  // loaded, so a test sets them by hand.
  std::vector<int> built;
  void Save(const TBlockFilePtr& block) override {
    AddIntToBlock(block, "Etap", etap, 0, 0);
    AddStringToBlock(block, "Objects", objects, 0, 0);
  }
  void Load(const TBlockFilePtr& block) override {
    // The number is read as text and then converted, so the "2" written by Save for etap comes
    // back as the int 2.
    etap = GetBFString(block, "Etap", 0).ToInt();
    objects = GetBFString(block, "Objects", 0);
  }
  void Prepare() override {}
  void Draw() override {}
  void SetMaskAtTarget() override {}
  bool isObject_ForPowerUp(int id) override {
    for (int b : built)
      if (b == id) return true;
    return false;
  }
};

class ProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    savedDocs = MyDocsFolder;
    // The old value is kept first because this global outlives the test; from here on profile
    // files land in the temporary folder.
    MyDocsFolder = folder.Path("docs/");
    // Writing a placeholder file leaves docs/Profiles in existence before the first save.
    folder.Write("docs/Profiles/.keep", "");
    level = std::make_shared<TScreen>();
    level->Name = "MainGame";
    map = std::make_shared<TScreen>();
    map->Name = "MapScreen";
    // A profile file stores a screen by name, and the load tests expect that name to give back
    // these very objects, so both have to be registered.
    Control::Screens.AddLast(level);
    Control::Screens.AddLast(map);
    GameLinks::LevelScreen = level;
    GameLinks::MapScreen = map;
    // Loading a profile that has no map yet takes one from this factory; the round-trip test
    // relies on it to get a non-null Map.
    ProfileMaps::CreateEmptyMap = [] { return std::make_shared<TTestMap>(); };
    Profiles = std::make_shared<TProfiles>();
  }
  void TearDown() override {
    MyDocsFolder = savedDocs;
    Control::Screens.Clear();
    // These globals share ownership of the screens, which would otherwise live on into the next
    // test.
    GameLinks::LevelScreen = GameLinks::MapScreen = nullptr;
    ProfileMaps::CreateEmptyMap = nullptr;
    CurrProfile = nullptr;
    Profiles = nullptr;
    StartMap = nullptr;
  }

  TempFolder folder;
  String savedDocs;
  std::shared_ptr<TScreen> level;
  std::shared_ptr<TScreen> map;
};

TEST_F(ProfileTest, CodedNameJoinsTheCodeUnits) {
  TProfile profile;
  profile.Name = "ABC";
  // Each code unit is written in decimal with a hyphen between: A is 65, B is 66, C is 67.
  EXPECT_EQ(profile.GetCodedName(), String("65-66-67"));
  profile.Name = String(u"\u00C9\u4E2D");
  // Units past ASCII follow the same rule: hex C9 is 201 and hex 4E2D is 20013.
  EXPECT_EQ(profile.GetCodedName(), String("201-20013"));
  profile.Name = "";
  EXPECT_EQ(profile.GetCodedName(), String(""));
}

TEST_F(ProfileTest, FileHoldsExactlyTheseBytes) {
  TProfile profile;
  profile.Name = "ANN";
  profile.Map = std::make_shared<TTestMap>();
  // Profile.Map is held as the base type, so the test's own fields are reached through a cast.
  static_cast<TTestMap&>(*profile.Map).etap = 2;
  static_cast<TTestMap&>(*profile.Map).objects = "4 7";
  profile.CurrScreen = map;
  profile.CurrLevelId = 3;
  profile.CurrStageID = 2;
  profile.Cash = 123;
  profile.Score = 4567;
  profile.Mode = 1;
  profile.CurrBG = 5;
  // The file line carries two numbers, "90, 100". The second is the maximum, which this test
  // leaves at its initial 100.
  profile.HitPoints = 90;
  profile.WasAtUpgradesScreen = 0;
  // Upgrade ids are written with a space after each, giving "4 7 ", while tips and dialogs have
  // spaces only between ids, as in "3 5".
  profile.BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(4));
  profile.BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(7));
  profile.Tips = {3, 5};
  profile.DialogsShowed = {11};
  // Slots count from 0 here and from 1 in the file, so index 5 with its 6 charges becomes PowerUp6
  // = 6.
  profile.CurrPowerUp = {1, 2, 0, 0, 0, 6};
  profile.Save();
  // The file name is the coded player name: A is 65 and N is 78, twice. Comparing the whole text
  // also pins the order of entries, the tabs and the line ends.
  EXPECT_EQ(folder.Read("docs/Profiles/65-78-78.txt"),
            "Data{\n"
            "\tName = \"ANN\"\n"
            "\tCurrScreen = \"MapScreen\"\n"
            "\tLevel = 3\n"
            "\tStage = 2\n"
            "\tMoney = 123\n"
            "\tScore = 4567\n"
            "\tMode = 1\n"
            "\tCurrBG = 5\n"
            "\tHitPoints = 90, 100\n"
            "\tWasAtUpgradesScreen = 0\n"
            "\tBoughtUpgrades = \"4 7 \"\n"
            "\tTutorial = \"3 5\"\n"
            "\tDialogs = \"11\"\n"
            "}\n"
            "PowerUps{\n"
            "\tPowerUp1 = 1\n"
            "\tPowerUp2 = 2\n"
            "\tPowerUp3 = 0\n"
            "\tPowerUp4 = 0\n"
            "\tPowerUp5 = 0\n"
            "\tPowerUp6 = 6\n"
            "}\n"
            "Map{\n"
            "\tEtap = 2\n"
            "\tObjects = \"4 7\"\n"
            "}\n");
}

TEST_F(ProfileTest, SavingAndLoadingRestoresEveryField) {
  TProfile saved;
  saved.Name = "BOB";
  saved.CurrScreen = level;
  saved.CurrLevelId = 7;
  saved.CurrStageID = 3;
  saved.Cash = 123456789;  // past what a float holds exactly
  // The largest 32-bit int, so a detour through float or a sum that overflows would show.
  saved.Score = 2147483647;
  saved.Mode = 1;
  saved.CurrBG = 9;
  saved.HitPoints = 55;
  saved.MaxHitPoints = 77;
  saved.WasAtUpgradesScreen = 1;
  saved.BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(12));
  saved.Tips = {1, 2};
  saved.DialogsShowed = {4, 9};
  // 16777217 is 2 to the 24th plus 1, the first whole number a float cannot hold; through a float
  // it would return as 16777216.
  saved.CurrPowerUp = {5, 4, 3, 2, 1, 16777217};
  saved.Save();

  TProfile loaded;
  // The name must be set before Load, because the file to open is derived from it.
  loaded.Name = "BOB";
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.CurrScreen, level);
  EXPECT_EQ(loaded.CurrLevelId, 7);
  EXPECT_EQ(loaded.CurrStageID, 3);
  EXPECT_EQ(loaded.Cash, 123456789);
  EXPECT_EQ(loaded.Score, 2147483647);
  EXPECT_EQ(loaded.Mode, 1);
  EXPECT_EQ(loaded.CurrBG, 9);
  EXPECT_EQ(loaded.HitPoints, 55);
  EXPECT_EQ(loaded.MaxHitPoints, 77);
  EXPECT_EQ(loaded.WasAtUpgradesScreen, 1);
  ASSERT_EQ(loaded.BoughtUpgrades.Count(), 1);
  EXPECT_EQ(loaded.BoughtUpgrades.First()->id, 12);
  EXPECT_EQ(loaded.Tips, (std::vector<int>{1, 2}));
  EXPECT_EQ(loaded.DialogsShowed, (std::vector<int>{4, 9}));
  EXPECT_EQ(loaded.CurrPowerUp, (std::array<int, 6>{5, 4, 3, 2, 1, 16777217}));
  ASSERT_NE(loaded.Map, nullptr);  // made empty, since no spare map existed
  // The level of stage 3, level 7 is not in the test's data folder: loaded, but empty.
  ASSERT_NE(loaded.CurrLevel, nullptr);
  // A non-null CurrLevel does not mean there is something to play; this query is what tells the
  // two apart.
  EXPECT_FALSE(loaded.HasPlayableLevel());
}

TEST_F(ProfileTest, DamagedValuesReadSafely) {
  // 67 is the code of the letter C, so this is the file that profile C opens. It has no PowerUps
  // or Map block, and many Data entries are absent.
  folder.Write("docs/Profiles/67.txt",
               "Data{\n\tCurrScreen = \"mapscreen\"\n\tMoney = 12.9\n\tScore = -3.7\n"
               "\tCurrBG = 14\n\tBoughtUpgrades = \"3  5  \"\n}\n");
  TProfile profile;
  profile.Name = "C";
  ASSERT_TRUE(profile.Load());
  EXPECT_EQ(profile.CurrScreen, map);  // any letter case
  EXPECT_EQ(profile.Cash, 12);
  // Fractions are cut toward zero, so -3.7 gives -3, not -4.
  EXPECT_EQ(profile.Score, -3);
  EXPECT_EQ(profile.CurrBG, 0);     // past the ten backgrounds
  EXPECT_EQ(profile.HitPoints, 0);  // a missing entry reads as 0
  std::vector<int> bought;
  for (const auto& record : profile.BoughtUpgrades) bought.push_back(record->id);
  // Each doubled space is an empty part, read as id 0; only the last single space adds none.
  EXPECT_EQ(bought, (std::vector<int>{3, 0, 5, 0}));
  EXPECT_TRUE(profile.Tips.empty());
}

TEST_F(ProfileTest, StartNewResetsProgressButKeepsCharges) {
  TProfile profile;
  profile.CurrPowerUp[2] = 8;
  profile.Cash = 50;
  profile.Score = 70;
  profile.CurrBG = 6;
  profile.CurrScreen = map;
  profile.BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(3));
  profile.DialogsShowed = {1};
  // Stands in for the game's full list of tips, from which a new game takes the ones still to be
  // shown.
  GameLinks::AllTipIds = [] { return std::vector<int>{4, 2}; };
  profile.FLOW_StartNew();
  // TearDown does not clear this hook, so it is cleared here, or later tests would see these two
  // tips.
  GameLinks::AllTipIds = nullptr;
  EXPECT_EQ(profile.CurrStageID, 1);
  EXPECT_EQ(profile.CurrLevelId, 1);
  EXPECT_EQ(profile.CurrPowerUp[2], 8);
  EXPECT_EQ(profile.Cash, 0);
  EXPECT_EQ(profile.Score, 0);
  EXPECT_EQ(profile.CurrBG, 0);
  EXPECT_FALSE(profile.isAbleToContinue());
  EXPECT_TRUE(profile.BoughtUpgrades.IsEmpty());
  EXPECT_TRUE(profile.DialogsShowed.empty());
  EXPECT_FALSE(profile.isTipDone(4));
  // A tip counts as done when it is not waiting to be shown: 4 is waiting after the start, while
  // 99 was never in the list.
  EXPECT_TRUE(profile.isTipDone(99));
}

TEST_F(ProfileTest, QueriesOfPositionAndPowerUps) {
  TProfile profile;
  for (int level : {1, 13, 22}) {
    profile.CurrLevelId = level;
    EXPECT_FALSE(profile.isAtEnd());
  }
  profile.CurrLevelId = 23;
  EXPECT_TRUE(profile.isAtEnd());
  EXPECT_TRUE(profile.isPowerUpAvailable(0));
  // There are six slots, 0 to 5, so 6 and -1 lie just outside on either side and must be refused,
  // not used as an index.
  EXPECT_FALSE(profile.isPowerUpAvailable(6));
  EXPECT_FALSE(profile.isPowerUpAvailable(-1));
  auto testMap = std::make_shared<TTestMap>();
  profile.Map = testMap;
  // Slot 3 depends on a map object with this id. With nothing built the slot stays locked, and it
  // opens once 17 is in the built list.
  TMapBuyWindow::PowerUpUnlocker3 = 17;
  EXPECT_FALSE(profile.isPowerUpAvailable(3));
  testMap->built = {17};
  EXPECT_TRUE(profile.isPowerUpAvailable(3));
  // The unlocker is static and TearDown leaves it alone, so the test resets it.
  TMapBuyWindow::PowerUpUnlocker3 = 0;
}

TEST_F(ProfileTest, AllUpgradesDoneNeedsAllThirtyTwo) {
  auto profile = std::make_shared<TProfile>();
  CurrProfile = profile;
  // Ids 0 to 30 make 31 records, one short of the full set.
  for (int i = 0; i < 31; ++i) profile->BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(i));
  EXPECT_FALSE(profile->AllUpgradesDone());
  profile->BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(31));
  EXPECT_TRUE(profile->AllUpgradesDone());
}

TEST_F(ProfileTest, ProfilesListRoundTripsAndSkipsBrokenProfiles) {
  Profiles->AddNewProfile("ann");
  Profiles->AddNewProfile("Bob");
  Profiles->AddNewProfile("BOB");  // taken, ignoring case
  ASSERT_EQ(Profiles->ProfilesList.Count(), 2);
  EXPECT_EQ(CurrProfile->Name, String("BOB"));
  // The current player is stored by coded name, and each Id is the name of that player's file
  // without its extension. Names typed in lower case are stored in capitals.
  EXPECT_EQ(folder.Read("docs/Profiles/Profiles.txt"),
            "CurrProfile = \"66-79-66\"\n"
            "Profile{\n\tName = \"ANN\"\n\tId = \"65-78-78\"\n}\n"
            "Profile{\n\tName = \"BOB\"\n\tId = \"66-79-66\"\n}\n");
  // ANN's file goes missing: BOB still loads and stays current.
  std::filesystem::remove(folder.Root() / "docs/Profiles/65-78-78.txt");
  // Dropping both globals imitates a restart: whatever is found afterwards came from disk.
  CurrProfile = nullptr;
  Profiles = std::make_shared<TProfiles>();
  Profiles->LoadProfiles();
  ASSERT_EQ(Profiles->ProfilesList.Count(), 1);
  // Compares pointers: the current profile must be the list's own object, not an equal copy.
  EXPECT_EQ(CurrProfile, Profiles->ProfilesList.First());
  EXPECT_EQ(CurrProfile->Name, String("BOB"));
}

// A list file that exists but cannot be read (here every read of it fails) costs the players
// their list for this run, never the game: no profile, and the player files stay.
TEST_F(ProfileTest, AnUnreadableListFileStartsWithNoProfiles) {
  Profiles->AddNewProfile("ANN");
  const auto list = folder.Root() / "docs/Profiles/Profiles.txt";
  // The real file has to go first, since a symlink cannot be created over an existing path.
  std::filesystem::remove(list);
  // On Linux this path opens normally, but reading from its start fails because nothing is mapped
  // at address 0.
  std::filesystem::create_symlink("/proc/self/mem", list);
  CurrProfile = nullptr;
  Profiles = std::make_shared<TProfiles>();
  Profiles->LoadProfiles();
  EXPECT_TRUE(Profiles->ProfilesList.IsEmpty());
  EXPECT_EQ(CurrProfile, nullptr);
  EXPECT_FALSE(folder.Read("docs/Profiles/65-78-78.txt").empty());
}

TEST_F(ProfileTest, NameAboveCode255SurvivesARestart) {
  // The first letter has code 321, beyond one byte, so the list file must keep it whole for the
  // player's file to be found again.
  const String name(u"\u0141UKASZ");
  Profiles->AddNewProfile(name);
  CurrProfile = nullptr;
  Profiles = std::make_shared<TProfiles>();
  Profiles->LoadProfiles();
  ASSERT_NE(CurrProfile, nullptr);
  EXPECT_EQ(CurrProfile->Name, name);
}

TEST_F(ProfileTest, DeletingMakesTheFirstCurrentAndKeepsTheFile) {
  Profiles->AddNewProfile("ANN");
  Profiles->AddNewProfile("BOB");
  // Acts on the current profile, which is BOB, the last one added.
  TProfiles::DeleteCurrProfile();
  ASSERT_EQ(Profiles->ProfilesList.Count(), 1);
  EXPECT_EQ(CurrProfile->Name, String("ANN"));
  EXPECT_FALSE(folder.Read("docs/Profiles/66-79-66.txt").empty());
}

TEST_F(ProfileTest, SaveWithoutCurrentProfileWritesNothing) {
  // Put straight into the list, bypassing AddNewProfile, so that CurrProfile stays null.
  Profiles->ProfilesList.AddLast(std::make_shared<TProfile>());
  Profiles->Save();
  EXPECT_FALSE(std::filesystem::exists(folder.Root() / "docs/Profiles/Profiles.txt"));
}

TEST_F(ProfileTest, WithoutAPerUserFolderNothingIsWritten) {
  MyDocsFolder = String();
  Profiles->AddNewProfile("ANN");
  EXPECT_EQ(CurrProfile->Name, String("ANN"));
  // With an empty folder a plain join would give a path relative to the working directory, which
  // is where these two checks look.
  EXPECT_FALSE(std::filesystem::exists("Profiles/Profiles.txt"));
  EXPECT_FALSE(std::filesystem::exists("Profiles/65-78-78.txt"));
}

}  // namespace
