/*
 * Checks file access on real files: look-up that ignores letter case, text encodings, saves that
 * replace a file whole, folder creation and the program's own folder. The fixture makes a new
 * temporary folder for each test. Its helpers write, read and list with the standard library, so
 * the results are judged independently of the functions under test. Failures are expected to
 * arrive as a ProgramExit that names the file.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/failure.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for each test, removed afterwards.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmora-files-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(root_); }

  String At(const std::string& relative) const { return String((root_ / relative).string()); }
  // Makes the parent folders as needed and keeps the spelling exactly as given, which the
  // letter-case tests rely on.
  void Write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // A directory iterator gives names in no fixed order, so they are sorted to compare with a fixed
  // list. Names with a leading dot are listed too, which is how leftover temporary files show up.
  std::vector<std::string> Entries(const std::string& relative) const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(root_ / relative)) {
      out.push_back(entry.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path root_;
};

}  // namespace

TEST_F(Files, PathsAreFoundIgnoringLetterCase) {
  Write("Gfx/Map/Sparks.txt", "x");
  EXPECT_EQ(FileType(At("gfx/map/sparks.TXT")), FileKind::File);
  EXPECT_EQ(FileType(At("GFX/MAP")), FileKind::Folder);
  EXPECT_EQ(FileType(At("gfx/map/missing.txt")), FileKind::None);
  EXPECT_EQ(FileType(At("nothing/sparks.txt")), FileKind::None);
  EXPECT_EQ(ResolvePath(At("gfx/MAP/sparks.txt")), At("Gfx/Map/Sparks.txt"));
  // The components after a missing one stay as written.
  EXPECT_EQ(ResolvePath(At("gfx/New/Deeper.txt")), At("Gfx/New/Deeper.txt"));
  EXPECT_EQ(LoadText(At("GFX/map/SPARKS.txt")), String("x"));
}

// The watcher hears of each look-up that found nothing, and of nothing else.
TEST_F(Files, TheMissingFileWatcherHearsOfEachPathAtWhichNothingIsFound) {
  Write("Data/Tips.txt", "x");
  std::vector<std::string> heard;
  SetMissingFileWatcher([&](const String& path) { heard.push_back(path.ToUtf8()); });
  EXPECT_EQ(FileType(At("data/tips.txt")), FileKind::File);
  EXPECT_EQ(FileType(At("Data")), FileKind::Folder);
  EXPECT_EQ(FileType(At("Data/Gone.png")), FileKind::None);
  // The watcher holds a reference to a local vector, so it must be removed before the test
  // returns. The look-up after this one finds nothing either, yet must not be added.
  SetMissingFileWatcher(nullptr);
  EXPECT_EQ(FileType(At("Data/AlsoGone.png")), FileKind::None);
  EXPECT_EQ(heard, std::vector<std::string>{At("Data/Gone.png").ToUtf8()});
}

TEST_F(Files, AnExactNameWinsOverOneThatDiffersInCase) {
  // Two folders that differ only in case can exist side by side only on a case-sensitive file
  // system.
  Write("data/a.txt", "lower");
  Write("Data/a.txt", "upper");
  EXPECT_EQ(LoadText(At("Data/a.txt")), String("upper"));
  EXPECT_EQ(LoadText(At("data/a.txt")), String("lower"));
  // Neither folder is spelt DATA. Capitals sort before small letters, so Data is chosen over data.
  EXPECT_EQ(LoadText(At("DATA/a.txt")), String("upper"));  // first in name order
}

TEST_F(Files, WritingReplacesTheFileWhateverCaseThePathUses) {
  Write("Data/Settings.txt", "old");
  SaveText("new", At("data/settings.TXT"));
  // A single entry shows that the save went into the existing file and made no second one under
  // the other spelling.
  EXPECT_EQ(Entries("Data"), std::vector<std::string>{"Settings.txt"});
  EXPECT_EQ(Read("Data/Settings.txt"), "new");
}

TEST_F(Files, TextIsReadInAnyOfTheFourEncodings) {
  struct Case {
    std::string bytes;
    String expected;
  };
  const String mixed = "Zoë €";
  // The UTF-16 samples hold zero bytes, so they are built with an explicit length; without it the
  // string would end at the first zero.
  for (const Case& c : {
           Case{"Zo\xEB", "Zoë"},  // one byte per character, no mark
           Case{"\xEF\xBB\xBFZo\xC3\xAB \xE2\x82\xAC", mixed},
           Case{std::string("\xFF\xFEZ\0o\0\xEB\0 \0\xAC\x20", 12), mixed},
           Case{std::string("\xFE\xFF\0Z\0o\0\xEB\0 \x20\xAC", 12), mixed},
           Case{std::string("\xFF\xFEZ\0o", 5), "Z"},  // an odd last byte is dropped
           Case{"", ""},
       }) {
    Write("t.txt", c.bytes);
    EXPECT_EQ(LoadText(At("t.txt")), c.expected) << c.bytes;
  }
}

TEST_F(Files, TextIsWrittenOneBytePerCharacterWhenItFitsElseAsUtf16) {
  SaveText("caf\u00e9\nline", At("a.txt"));
  EXPECT_EQ(Read("a.txt"), "caf\xE9\nline");
  SaveText("Łódź", At("b.txt"));
  // One character above U+00FF switches the whole file to UTF-16: ó would fit in one byte but is
  // written as F3 00 here. Two bytes of mark and four characters of two bytes make 10.
  EXPECT_EQ(Read("b.txt"), std::string("\xFF\xFE\x41\x01\xF3\0\x64\0\x7A\x01", 10));
  EXPECT_EQ(LoadText(At("b.txt")), String("Łódź"));
}

TEST_F(Files, PlainStringsKeepEveryByteAndLoseNoCharacter) {
  // The literal is split because a is also a hex digit and would otherwise be read as part of the
  // last escape.
  Write("s.txt",
        "\xEF\xBB\xBF"
        "a");
  // LoadString makes one character of each byte, so the three bytes of the mark and the letter
  // count as 4.
  EXPECT_EQ(LoadString(At("s.txt")).Length(), 4);  // no mark is taken as one
  SaveString("n\u00e9", At("p.txt"));
  EXPECT_EQ(Read("p.txt"), "n\xE9");
  // A player's name beyond one byte per character must survive a save and a load.
  SaveString("Łukasz", At("q.txt"));
  EXPECT_EQ(LoadText(At("q.txt")), String("Łukasz"));
}

TEST_F(Files, ASaveLeavesNoTemporaryFileAndKeepsTheOldFileWhenItFails) {
  Write("Profiles/p.txt", "before");
  SaveText("after", At("profiles/P.TXT"));
  EXPECT_EQ(Entries("Profiles"), std::vector<std::string>{"p.txt"});
  EXPECT_EQ(Read("Profiles/p.txt"), "after");

  // A full disk: the file size limit stops the write halfway, for any user.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Three bytes are fewer than the 17 of the text, so the write cannot finish. Only the soft limit
  // is lowered, which lets an ordinary user raise it again. With SIGXFSZ ignored, going over the
  // limit is a write error instead of the end of the process.
  small.rlim_cur = 3;
  setrlimit(RLIMIT_FSIZE, &small);
  try {
    SaveText("this does not fit", At("Profiles/p.txt"));
    ADD_FAILURE() << "a save that cannot be completed must end the program";
  } catch (const ProgramExit& exit) {
    EXPECT_NE(exit.Status(), 0);
    EXPECT_TRUE(exit.Cause().Contains("p.txt")) << exit.what();
  }
  // The limit holds for each file this process writes, so it is lifted as soon as the attempt is
  // over.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_DFL);
  // The old text is still whole and no partial temporary file is left beside it.
  EXPECT_EQ(Read("Profiles/p.txt"), "after");
  EXPECT_EQ(Entries("Profiles"), std::vector<std::string>{"p.txt"});
}

// A save killed inside its write leaves its temporary file beside the file; the next save of
// that file removes it, but never one that another writer still holds or has just made.
TEST_F(Files, TheNextSaveRemovesTheTemporaryFilesThatCutSavesLeftOfThatFileOnly) {
  Write("Profiles/p.txt", "before");
  // Sets a file's time back by five minutes, so that it no longer passes for one that was just
  // made.
  const auto age = [&](const std::string& relative) {
    fs::last_write_time(root_ / relative,
                        fs::last_write_time(root_ / relative) - std::chrono::minutes(5));
  };
  // The names to be removed are a dot, the file's name, another dot and six characters. These two
  // are old and unlocked, so both must go.
  for (const char* left : {"Profiles/.p.txt.a1B2c3", "Profiles/.p.txt.ZZZZZZ"}) {
    Write(left, "bef");
    age(left);
  }
  Write("Profiles/.p.txt.fresh1", "in the making");  // made a moment ago by another writer
  Write("Profiles/.p.txt.held01", "being written");
  age("Profiles/.p.txt.held01");
  // A flock lock belongs to the open file and not to the process, so this one also blocks an
  // attempt made through another descriptor in the same test.
  const int held = open((root_ / "Profiles/.p.txt.held01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);  // a live writer's own lock
  // Near misses that must stay: another file's name, seven characters at the end instead of six,
  // and no leading dot. They are aged as well, so that only their names can spare them.
  for (const char* other :
       {"Profiles/.q.txt.a1B2c3", "Profiles/.p.txt.a1B2c3d", "Profiles/p.txt.a1B2c3"}) {
    Write(other, "not a temporary file of p.txt");
    age(other);
  }

  // The path says P.txt while the leftovers carry p.txt, so they must be matched by the name found
  // on disk.
  SaveText("after", At("Profiles/P.txt"));
  // Closing releases the lock, so it has to wait until the save is done.
  close(held);
  EXPECT_EQ(Read("Profiles/p.txt"), "after");
  EXPECT_EQ(Entries("Profiles"),
            (std::vector<std::string>{".p.txt.a1B2c3d", ".p.txt.fresh1", ".p.txt.held01",
                                      ".q.txt.a1B2c3", "p.txt", "p.txt.a1B2c3"}));
}

TEST_F(Files, AFileThatCannotBeReadOrWrittenEndsTheProgramNamingIt) {
  for (const auto& attempt : std::vector<std::function<void()>>{
           [&] { LoadText(At("missing.txt")); },
           [&] { LoadString(At("missing.txt")); },
           [&] { SaveText("x", At("no/such/folder/missing.txt")); },
           [&] { SaveString("x", At("no/such/folder/missing.txt")); },
       }) {
    try {
      attempt();
      ADD_FAILURE() << "expected the program to end";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.Status(), 1);
      EXPECT_TRUE(exit.Cause().Contains("missing.txt")) << exit.what();
    }
  }
  // Writing a file inside makes the folder itself, which exists but cannot be loaded as text.
  Write("folder/x", "");
  EXPECT_THROW(LoadText(At("folder")), ProgramExit);
}

TEST_F(Files, FoldersAreMadeOneLevelOrWithTheirParents) {
  Write("Data/x", "");
  EXPECT_TRUE(CreateDir(At("data")));  // exists already, in another case
  EXPECT_EQ(Entries(""), std::vector<std::string>{"Data"});
  EXPECT_FALSE(CreateDir(At("a/b/c")));
  // Without the flag for parents a failed call makes nothing, not even the first level.
  EXPECT_EQ(FileType(At("a")), FileKind::None);
  EXPECT_TRUE(CreateDir(At("a/b/c"), true));
  EXPECT_EQ(FileType(At("A/B/C")), FileKind::Folder);
  // A slash at the end is accepted, and the parent is found although its case differs.
  EXPECT_TRUE(CreateDir(At("DATA/Profiles/")));
  EXPECT_EQ(FileType(At("Data/Profiles")), FileKind::Folder);
  Write("file", "");
  // A plain file of that name does not count as an existing folder.
  EXPECT_FALSE(CreateDir(At("file")));
}

TEST(AppFolder, IsTheExecutablesFolderAndBecomesTheWorkingFolder) {
  const String file = AppFile();
  // The name is that of the test program, so renaming the program means changing it here and
  // below.
  EXPECT_TRUE(file.EndsWith("velmora_tests_platform")) << file.ToUtf8();
  EXPECT_TRUE(AppDir().EndsWith("/"));
  EXPECT_EQ(AppDir() + "velmora_tests_platform", file);
  // The working folder is shared by the whole process, so it is put back for the tests that
  // follow.
  const auto before = fs::current_path();
  EnterAppDir();
  EXPECT_EQ(fs::current_path().string() + "/", AppDir().ToUtf8());
  fs::current_path(before);
  EXPECT_FALSE(HomeDir().IsEmpty());
  // HomeDir ends without a slash while AppDir ends with one, which matters when a path is joined
  // to either.
  EXPECT_FALSE(HomeDir().EndsWith("/"));
}
