#include <gtest/gtest.h>

#include <filesystem>

#include "app/support/temp_folder.h"
#include "app/system/language.h"
#include "app/system/markers.h"
#include "framework/core/data_folder.h"
#include "platform/core/failure.h"

namespace {

TEST(Markers, AFileOrAFolderOfTheNameSwitchesTheFeatureOn) {
  TTempFolder work;
  TWorkingFolderGuard inWork(work.Native());
  EXPECT_EQ(MarkerFlag("Cheats.txt"), 0);
  work.Write("NoSound.txt", "");
  EXPECT_EQ(MarkerFlag("NoSound.txt"), 1);
  std::filesystem::create_directory(work.Native() / "Cheats.txt");
  EXPECT_EQ(MarkerFlag("Cheats.txt"), 2);
}

class Language : public ::testing::Test {
 protected:
  void SetUp() override { bDir = data.Path(); }
  void TearDown() override { bDir = String(); }
  TTempFolder data;
};

TEST_F(Language, TheCodeIsTrimmedAndNamesTheTitlesFolder) {
  data.Write("Local.txt", " EN\r\n");
  data.Write("Local/EN/appname.txt", "Velmora");
  ReadLanguage();
  EXPECT_EQ(Lang, "EN");
  EXPECT_EQ(AppTitle, "Velmora");
}

TEST_F(Language, AnEmptyCodeLeavesTwoSlashesInTheTitlePath) {
  data.Write("Local.txt", "");
  data.Write("local/appname.txt", "Title");
  ReadLanguage();
  EXPECT_EQ(Lang, "");
  EXPECT_EQ(AppTitle, "Title");
}

TEST_F(Language, AMissingCodeFileEndsTheProgram) {
  try {
    ReadLanguage();
    FAIL() << "the program went on";
  } catch (const ProgramExit& exit) {
    EXPECT_NE(exit.Status(), 0);
  }
}

}  // namespace
