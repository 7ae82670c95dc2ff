/*
 * Checks two start-up reads: a marker looked up by name in the working folder, answered 0 for
 * nothing, 1 for a file and 2 for a folder, and the language code with the title it selects, read
 * from the data folder through bDir. The Language fixture points bDir at its own temporary folder,
 * so a test must write its files before it calls ReadLanguage.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/system/language.h"
#include "app/system/markers.h"
#include "framework/core/data_folder.h"
#include "platform/core/failure.h"
#include "support/guards.h"
#include "support/temp_folder.h"

namespace {

TEST(Markers, AFileOrAFolderOfTheNameSwitchesTheFeatureOn) {
  TempFolder work;
  TWorkingFolderGuard inWork(work.Root());
  EXPECT_EQ(MarkerFlag("Cheats.txt"), 0);
  work.Write("NoSound.txt", "");
  EXPECT_EQ(MarkerFlag("NoSound.txt"), 1);
  std::filesystem::create_directory(work.Root() / "Cheats.txt");
  EXPECT_EQ(MarkerFlag("Cheats.txt"), 2);
}

class Language : public ::testing::Test {
 protected:
  void SetUp() override { bDir = data.Prefix(); }
  void TearDown() override { bDir = String(); }
  TempFolder data;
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
  // The folder is spelt Local in the test above and local here, and the title is found under both.
  data.Write("local/appname.txt", "Title");
  ReadLanguage();
  EXPECT_EQ(Lang, "");
  EXPECT_EQ(AppTitle, "Title");
}

TEST_F(Language, AMissingCodeFileEndsTheProgram) {
  try {
    ReadLanguage();
    // Reached only if ReadLanguage returns, since the missing file has to surface as a ProgramExit
    // the test can catch.
    FAIL() << "the program went on";
  } catch (const ProgramExit& exit) {
    EXPECT_NE(exit.Status(), 0);
  }
}

}  // namespace
