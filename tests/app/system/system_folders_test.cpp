/*
 * Checks the making of the per-user folder tree under HOME, the clearing of abandoned temporary
 * save files in it, and the choice of the data folder from the working folder. SetupSystem_Folders
 * takes its folder name from DataFolder and its root from HOME, and leaves the resulting path,
 * with a closing slash, in MyDocsFolder. HOME and DataFolder must therefore be set before it is
 * called.
 */
#include "app/system/system_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/guards.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class PerUserFolder : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder = "Velmora"; }
  void TearDown() override { MyDocsFolder = String(); }
  TempFolder home;
};

TEST_F(PerUserFolder, IsMadeWithItsParentsUnderTheHomeFolder) {
  // HOME leads to the temporary folder, so the test makes nothing in the real home folder.
  TEnvGuard env("HOME", home.Root().string());
  SetupSystem_Folders();
  EXPECT_EQ(MyDocsFolder, home.Prefix() + "Library/Preferences/.Velmora/");
  const fs::path base = home.Root() / "Library/Preferences/.Velmora";
  EXPECT_TRUE(fs::is_directory(base / "Data"));
  EXPECT_TRUE(fs::is_directory(base / "Profiles"));
}

TEST_F(PerUserFolder, ExistingFoldersAreKeptAndTheSavesCutShortInThemAreCleared) {
  TEnvGuard env("HOME", home.Root().string());
  const std::string base = "Library/Preferences/.Velmora/";
  home.Write(base + "Data/Settings.txt", "SoundOn = 0\n");
  // Left by saves killed inside their write, one of them of a profile deleted since.
  for (const char* left : {"Data/.Settings.txt.Ab12Cd", "Profiles/.Gone.txt.x9Y8z7"}) {
    home.Write(base + left, "half");
    const fs::path path = home.Root() / (base + left);
    // Age tells an abandoned save from a running one: these two are set back a minute and go,
    // while the .Ann file below has the same form of name but a fresh time and stays.
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::minutes(1));
  }
  home.Write(base + "Profiles/.Ann.txt.Q1w2E3", "a save being written now");
  home.Write(base + "Profiles/.hidden", "not a save");
  SetupSystem_Folders();
  EXPECT_EQ(MyDocsFolder, home.Prefix() + base);
  EXPECT_EQ(home.Read(base + "Data/Settings.txt"), "SoundOn = 0\n");
  EXPECT_FALSE(fs::exists(home.Root() / (base + "Data/.Settings.txt.Ab12Cd")));
  EXPECT_FALSE(fs::exists(home.Root() / (base + "Profiles/.Gone.txt.x9Y8z7")));
  EXPECT_TRUE(fs::exists(home.Root() / (base + "Profiles/.Ann.txt.Q1w2E3")));
  EXPECT_TRUE(fs::exists(home.Root() / (base + "Profiles/.hidden")));
}

TEST(DataFolder, IsTheResourcesFolderOnlyWhenItHoldsGfx) {
  TempFolder work;
  TWorkingFolderGuard inWork(work.Root());
  // The fallback is a fixed answer: no _Game folder exists here either.
  EXPECT_EQ(GetAppFolder(), "_Game/");
  work.Write("Resources/Gfx", "");  // a file named Gfx serves as well as a folder
  EXPECT_EQ(GetAppFolder(), "Resources/");
}

}  // namespace
