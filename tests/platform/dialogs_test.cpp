/*
 * Checks message boxes and the file chooser without opening a window. Message boxes go to a back
 * end that records them, while the chooser runs small shell scripts named like the real dialog
 * programs, whose logged arguments are then compared. The back end, the window title and PATH
 * belong to the whole process, so each is put back after use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/graphics/graphics.h"
#include "platform/system/file_dialog.h"
#include "platform/system/message_box.h"

namespace fs = std::filesystem;

TEST(MessageBox, TheTextIsShownUnderTheWindowsTitleAndAlsoGoesToTheConsole) {
  auto backend = std::make_unique<TRecordedMessageBoxes>();
  // The reference is taken before the pointer is moved away, and is read only until the back end
  // is replaced at the end of the test.
  const TRecordedMessageBoxes& boxes = *backend;
  SetMessageBoxBackend(std::move(backend));
  const String title = GetAppTitle();
  testing::internal::CaptureStdout();
  SetAppTitle("The City of Velmora");
  Notify("No Sound file: 'sfx/x.ogg'");
  SetAppTitle("Żółw");
  Notify("TEXTURE FILE NOT FOUND: gfx/Ł.png", true);
  SetAppTitle(title);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "No Sound file: 'sfx/x.ogg'\nTEXTURE FILE NOT FOUND: gfx/Ł.png\n");
  EXPECT_EQ(boxes.Texts(), (std::vector<String>{"No Sound file: 'sfx/x.ogg'",
                                                "TEXTURE FILE NOT FOUND: gfx/Ł.png"}));
  EXPECT_EQ(boxes.Titles(), (std::vector<String>{"The City of Velmora", "Żółw"}));
  SetMessageBoxBackend(nullptr);
}

namespace {

// A folder that stands in for the search path, holding fake dialog programs that log their
// arguments, one a line, and answer as the real ones do.
class FileDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X letters, so it needs a buffer that can be changed.
    std::string pattern = (fs::temp_directory_path() / "velmora-dialog-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    // PATH holds nothing but this folder, so dialogs installed on the machine are not found. The
    // scripts therefore name their shell by its full path.
    setenv("PATH", root_.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(root_);
  }
  // The answer becomes the format of a printf inside single quotes: a backslash and n in it turn
  // into a line break when the script runs, and it must hold no single quote or percent sign.
  void FakeProgram(const std::string& name, const std::string& answer, int status = 0) {
    const fs::path program = root_ / name;
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (root_ / "args").string()
                           << "'\nprintf '" << answer << "'\nexit " << status << "\n";
    chmod(program.c_str(), 0755);
  }
  std::string Args() const {
    std::ifstream in(root_ / "args");
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
  }

  fs::path root_;
  std::string oldPath_;
};

}  // namespace

TEST_F(FileDialog, ZenityIsAskedWithoutAShell) {
  FakeProgram("zenity", "/home/p/Map/house.png\\n");
  // A decoy: its answer would show up if kdialog were preferred while zenity is there.
  FakeProgram("kdialog", "/wrong\\n");
  // A shell would expand parts of this title, so finding it letter for letter in the log shows
  // that it was passed as a plain argument.
  const String title = "Open $(touch pwned) `id` ; rm";
  EXPECT_EQ(RequestFile(title, "Image Files:png,jpg;All Files:*", "/home/p/Map"),
            String("/home/p/Map/house.png"));
  EXPECT_EQ(Args(),
            "--file-selection\n--title=Open $(touch pwned) `id` ; rm\n--filename=/home/p/Map/\n"
            "--file-filter=Image Files | *.png *.jpg\n--file-filter=All Files | *\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(root_ / "pwned"));
}

TEST_F(FileDialog, KdialogServesWhereZenityIsMissing) {
  FakeProgram("kdialog", "/data/a b.jpg\\n");
  EXPECT_EQ(RequestFile("Pick", "Image Files:png,jpg", "/data"), String("/data/a b.jpg"));
  // Unlike zenity, kdialog gets the folder without a slash added and the patterns before their
  // label.
  EXPECT_EQ(Args(), "--title\nPick\n--getopenfilename\n/data\n*.png *.jpg|Image Files\n");
}

TEST_F(FileDialog, CancellingOrHavingNoDialogChoosesNoFile) {
  EXPECT_EQ(RequestFile("Pick", "All Files:*", "/"), String(""));  // neither is installed
  FakeProgram("zenity", "", 1);
  EXPECT_EQ(RequestFile("Pick", "All Files:*", "/"), String(""));
}
