/*
 * Checks that the settings survive a trip through Data/Settings.txt under MyDocsFolder, and what
 * they become when the file is partial, odd or out of reach. The settings are static, so the
 * fixture resets them before each test and gives MyDocsFolder a temporary folder with the Data
 * folder already in it. Load writes the current values when there is no file, and otherwise
 * replaces them with what the file says.
 */
#include "app/system/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/system/system_folders.h"
#include "support/temp_folder.h"

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    MyDocsFolder = folder.Prefix();
    std::filesystem::create_directories(folder.Root() / "Data");
    Settings::SoundVolume = Settings::MusicVolume = 0.7f;
    Settings::FullScreen = Settings::MusicOn = Settings::SoundOn = Settings::TutorialOn = 1;
    Settings::Stretched = 0;
  }
  void TearDown() override { MyDocsFolder = String(); }
  TempFolder folder;
};

TEST_F(SettingsFile, TheFirstStartWritesTheDefaults) {
  Settings::Stretched = 1;  // never kept
  Settings::Load();
  // Nine significant digits are enough to give back the same float, so 0.7f is written as
  // 0.699999988 and the checks below can compare exactly. Stretched has no line in the file.
  EXPECT_EQ(folder.Read("Data/Settings.txt"),
            "SoundVolume = 0.699999988\n"
            "MusicVolume = 0.699999988\n"
            "FullScreen = 1\n"
            "MusicOn = 1\n"
            "SoundOn = 1\n"
            "TutorialOn = 1\n");
  EXPECT_EQ(Settings::SoundVolume, 0.7f);
  EXPECT_EQ(Settings::MusicVolume, 0.7f);
  EXPECT_EQ(Settings::FullScreen, 1);
  EXPECT_EQ(Settings::MusicOn, 1);
  EXPECT_EQ(Settings::SoundOn, 1);
  EXPECT_EQ(Settings::TutorialOn, 1);
}

TEST_F(SettingsFile, SavedValuesComeBack) {
  Settings::SoundVolume = 0.3f;
  Settings::MusicVolume = 1.5f;  // not held to a range
  Settings::FullScreen = 0;
  Settings::TutorialOn = 0;
  ASSERT_TRUE(Settings::Save());
  // Changed between Save and Load, so that the values checked below can only have come from the
  // file.
  Settings::SoundVolume = Settings::MusicVolume = 0;
  Settings::FullScreen = Settings::TutorialOn = 1;
  Settings::Load();
  EXPECT_EQ(Settings::SoundVolume, 0.3f);
  EXPECT_EQ(Settings::MusicVolume, 1.5f);
  EXPECT_EQ(Settings::FullScreen, 0);
  EXPECT_EQ(Settings::TutorialOn, 0);
}

struct TSettingsCase {
  const char* file;
  float soundVolume, musicVolume;
  int fullScreen, musicOn, soundOn, tutorialOn;
};

TEST_F(SettingsFile, EntriesReadByNameInAnyCaseAndMissingOnesAsZero) {
  // An entry absent from a file that exists reads as zero, not as its default or the value held:
  // the third case turns MusicVolume from 1 to 0. Whole-number settings drop the fraction, so 0.9
  // gives 0, and are not folded to a flag, so 2 stays 2. A word such as loud reads as 0.
  const TSettingsCase cases[] = {
      {"SoundVolume = 0.5\nMusicVolume = 0.25\nfullscreen = 0\nMusicOn = 1\nSoundOn = 1\n"
       "TutorialOn = 1\n",
       0.5f, 0.25f, 0, 1, 1, 1},
      {"SoundVolume = 1\nMusicVolume = 1\nFullScreen = 1\nMusicOn = 0.9\nSoundOn = 1\n"
       "TutorialOn = 1\n",
       1, 1, 1, 0, 1, 1},
      {"SoundVolume = 0.5\n", 0.5f, 0, 0, 0, 0, 0},
      {"SoundVolume = loud\nFullScreen = 2\n", 0, 0, 2, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    folder.Write("Data/Settings.txt", c.file);
    Settings::Load();
    EXPECT_EQ(Settings::SoundVolume, c.soundVolume);
    EXPECT_EQ(Settings::MusicVolume, c.musicVolume);
    EXPECT_EQ(Settings::FullScreen, c.fullScreen);
    EXPECT_EQ(Settings::MusicOn, c.musicOn);
    EXPECT_EQ(Settings::SoundOn, c.soundOn);
    EXPECT_EQ(Settings::TutorialOn, c.tutorialOn);
  }
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenLeavesTheValuesHeld) {
  MyDocsFolder = folder.Prefix() + "missing/";  // no such folder, and no Data folder in it
  Settings::SoundVolume = 0.4f;
  EXPECT_FALSE(Settings::Save());
  // With no file to read and none that can be written, Load must leave the values alone, unlike a
  // file with entries missing, which zeroes them.
  Settings::Load();
  EXPECT_EQ(Settings::SoundVolume, 0.4f);
  EXPECT_EQ(Settings::FullScreen, 1);
}

TEST_F(SettingsFile, WithoutAPerUserFolderNothingIsWritten) {
  MyDocsFolder = String();
  EXPECT_FALSE(Settings::Save());
  Settings::Load();
  EXPECT_EQ(Settings::SoundVolume, 0.7f);
}

}  // namespace
