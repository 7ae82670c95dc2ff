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
  TEnvGuard env("HOME", home.Root().string());
  SetupSystem_Folders();
  EXPECT_EQ(MyDocsFolder, home.Prefix() + "Library/Preferences/.Velmora/");
  const fs::path base = home.Root() / "Library/Preferences/.Velmora";
  EXPECT_TRUE(fs::is_directory(base / "Data"));
  EXPECT_TRUE(fs::is_directory(base / "Profiles"));
}

TEST_F(PerUserFolder, ExistingFoldersAreKept) {
  TEnvGuard env("HOME", home.Root().string());
  home.Write("Library/Preferences/.Velmora/Data/Settings.txt", "SoundOn = 0\n");
  fs::create_directories(home.Root() / "Library/Preferences/.Velmora/Profiles");
  SetupSystem_Folders();
  EXPECT_EQ(MyDocsFolder, home.Prefix() + "Library/Preferences/.Velmora/");
  EXPECT_EQ(home.Read("Library/Preferences/.Velmora/Data/Settings.txt"), "SoundOn = 0\n");
}

TEST(DataFolder, IsTheResourcesFolderOnlyWhenItHoldsGfx) {
  TempFolder work;
  TWorkingFolderGuard inWork(work.Root());
  EXPECT_EQ(GetAppFolder(), "_Game/");
  work.Write("Resources/Gfx", "");  // a file named Gfx serves as well as a folder
  EXPECT_EQ(GetAppFolder(), "Resources/");
}

}  // namespace
