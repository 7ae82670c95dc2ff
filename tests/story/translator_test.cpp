/*
 * Checks the translator that turns a written dialog script into the compiled dialog file and the
 * list of talk lines. The tests go from single lines cut into tokens, through sound names and
 * character ids, to whole runs of TranslateDialogs compared byte for byte. Runs that touch files
 * first build a TranslatorFolder, which points the global data folder and language at a temporary
 * place. The last tests cover the runs that must write nothing: one with compiled output already
 * present and one without a source.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "platform/core/failure.h"
#include "platform/system/message_box.h"
#include "story/translator/dialog_char_id.h"
#include "story/translator/dialog_translator.h"
#include "support/temp_folder.h"

namespace {

// Create it before calling the translator. It also empties the global id list, so a test can tell
// from that list whether the character table was read during its own run.
struct TranslatorFolder {
  TempFolder folder;
  TranslatorFolder() {
    bDir = folder.Path("");
    // File paths are made by appending to bDir, so without the closing slash the folder's name
    // would run into the file's.
    if (!bDir.EndsWith("/")) bDir += "/";
    Lang = "en";
    DialogCharsIdsList.Clear();
    folder.Write("data/DialogChars.txt",
                 "[a]\nChar = Bill\nCharacterId = 1\n[b]\nChar = Daisy\nCharacterId = 6\n");
  }
};

TTL Tokens(const char* line) {
  return *Tokenize(line);
}

}  // namespace

TEST(DialogTranslator, TokenizerKeepsEmptyTokensAndSplitsAtHashAndEquals) {
  struct Case {
    const char* line;
    std::vector<String> tokens;
  };
  // Each space closes a token, even an empty one, so the space after the hash and the second of
  // two spaces each leave an empty string. Quotes keep spaces together but do not protect a hash,
  // which still splits "c#d" in three. Nothing is added after a final space: "x" with two spaces
  // gives two tokens, not three.
  const std::vector<Case> cases = {
      {"Bill# Hello  there", {"Bill", "#", "", "Hello", "", "there"}},
      {"Bill #x", {"Bill", "", "#", "x"}},
      {"SHOWCONDITION \"LEVELBEGIN 1 1\"", {"SHOWCONDITION", "LEVELBEGIN 1 1"}},
      {"a=b \"c#d\"", {"a", "=", "b", "c", "#", "d"}},
      {"x  ", {"x", ""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(c.line).Line, c.tokens) << c.line;
  // The tokens behind the hash are joined again with single spaces and trimmed. That is why the
  // equals sign gains spaces, while the quotes and the carriage return disappear.
  EXPECT_EQ(Tokens("Bill#  say a=b \"q\"\r").GetAfterHash(), "say a = b q");
  // Empty here means nothing to compile, not a lack of tokens: a leading space, a comment or a
  // leading hash is enough.
  EXPECT_TRUE(Tokens(" SHOWCONDITION x").isEmpty());
  EXPECT_TRUE(Tokens("-- comment").isEmpty());
  EXPECT_TRUE(Tokens("#Bill").isEmpty());
  EXPECT_FALSE(Tokens("Bill# hi").isEmpty());
}

TEST(DialogTranslator, SoundNamesHaveAtLeastThreeDigits) {
  EXPECT_EQ(GetSoundStringByLine(7), "007.ogg");
  EXPECT_EQ(GetSoundStringByLine(42), "042.ogg");
  EXPECT_EQ(GetSoundStringByLine(315), "315.ogg");
  // Three digits are a minimum, so a longer number is kept whole.
  EXPECT_EQ(GetSoundStringByLine(1234), "1234.ogg");
}

TEST(DialogTranslator, CompilesAScriptIntoTheDialogFileByteForByte) {
  TranslatorFolder env;
  // The folder is written as EN while Lang is "en", so the source is found only if the lookup
  // ignores case.
  env.folder.Write("local/EN/txt/DialogsInput.txt",
                   "-- first\n"
                   "SHOWCONDITION \"LEVELBEGIN 1 1\"\n"
                   "ShowLeftChar Bill\n"
                   "ShowRightChar Daisy\n"
                   "Bill# Hello, \"Daisy\"!\r\n"
                   "Daisy# a=b\n"
                   "bill# lower case goes right\n"
                   "ShowLeftChar Daisy\n"
                   "\n"
                   "showcondition BUILD\n"
                   "Bill# Second dialog\n");
  TranslateDialogs();
  EXPECT_EQ(env.folder.Read("data/Dialogs.Dat"),
            "Dialog {\n"
            "\tid = 1\n"
            "\tShowCondition = \"LEVELBEGIN 1 1\"\n"
            "\tPart { type = \"ShowChar\"; Side = \"left\"; Char = 1 }\n"
            "\tPart { type = \"ShowChar\"; Side = \"right\"; Char = 6 }\n"
            "\tPart { type = \"ShowTalk\"; Side = \"left\"; Text = 1; Sound = \"005.ogg\"; }\n"
            "\tPart { type = \"WaitForClick\" }\n"
            "\tPart { type = \"HideTalk\"; Side = \"left\" }\n"
            "\tPart { type = \"ShowTalk\"; Side = \"right\"; Text = 2; Sound = \"006.ogg\"; }\n"
            "\tPart { type = \"WaitForClick\" }\n"
            "\tPart { type = \"HideTalk\"; Side = \"right\" }\n"
            "\tPart { type = \"ShowTalk\"; Side = \"right\"; Text = 3; Sound = \"007.ogg\"; }\n"
            "\tPart { type = \"WaitForClick\" }\n"
            "\tPart { type = \"HideTalk\"; Side = \"right\" }\n"
            "\tPart { type = \"HideChar\"; Side = \"left\" }\n"
            "\tPart { type = \"ShowChar\"; Side = \"left\"; Char = 6 }\n"
            "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n"
            "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n"
            "}\n"
            "Dialog {\n"
            "\tid = 2\n"
            "\tShowCondition = \"BUILD\"\n"
            "\tPart { type = \"ShowTalk\"; Side = \"right\"; Text = 4; Sound = \"011.ogg\"; }\n"
            "\tPart { type = \"WaitForClick\" }\n"
            "\tPart { type = \"HideTalk\"; Side = \"right\" }\n"
            "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n"
            "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n"
            "}\n");
  EXPECT_EQ(env.folder.Read("local/EN/txt/Dialogs.txt"),
            "Hello, Daisy!\na = b\nlower case goes right\nSecond dialog\n");
}

TEST(DialogTranslator, AnExistingCompiledFileOrFolderSkipsEverything) {
  TranslatorFolder env;
  // Writing a file below it makes DIALOGS.DAT a folder, and its capitals differ from the usual
  // name; both must still count as existing output.
  env.folder.Write("data/DIALOGS.DAT/x", "");
  // No source: a run that did not skip would end the program.
  TranslateDialogs();
  // An empty list shows that the run stopped before it read the character table.
  EXPECT_TRUE(DialogCharsIdsList.IsEmpty());
}

TEST(DialogTranslator, AnUnknownNameGivesCharacterZero) {
  TranslatorFolder env;
  InitDialogCharsIds();
  // Spaces around the name and its case are ignored here, unlike for the speakers in a script.
  EXPECT_EQ(GetDialogCharId(" daisy "), 6);
  EXPECT_EQ(GetDialogCharId("Nobody"), 0);
}

TEST(DialogTranslator, AMissingSourceIsNamedAndEndsTheProgramWritingNothing) {
  TranslatorFolder env;
  auto boxes = std::make_unique<TRecordedMessageBoxes>();
  // Ownership moves to the backend in the next line, so this plain pointer is the way to the
  // recorded texts. They are read before the backend is replaced at the end.
  const auto* recorded = boxes.get();
  SetMessageBoxBackend(std::move(boxes));
  // The end of the program arrives as an exception, which lets the test go on and look at what was
  // left behind.
  EXPECT_THROW(TranslateDialogs(), ProgramExit);
  ASSERT_EQ(recorded->Texts().size(), 1u);
  EXPECT_EQ(recorded->Texts()[0],
            "No source file '" + bDir + "Local/en/txt/DialogsInput.txt' found! App terminated!");
  SetMessageBoxBackend(nullptr);
  // The character table was read; nothing was written.
  EXPECT_EQ(DialogCharsIdsList.Count(), 2);
  EXPECT_FALSE(std::filesystem::exists(env.folder.Root() / "data/Dialogs.Dat"));
}
