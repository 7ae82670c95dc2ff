/*
 * Checks block files along their whole way: text is cut into tokens, the tokens become a tree of
 * blocks and entries, paths and setters read and change the tree, and the writer turns it back
 * into text. Many tests parse a short literal and look at the tree, or write a tree and read it
 * again to see what survives. The token list is static state that a new reading replaces, and
 * parse errors go to standard output, so tests that compare messages capture it. Tests that touch
 * the disk work in a temporary folder of their own.
 */
#include "framework/formats/block_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>

#include "framework/formats/block_parser.h"
#include "framework/formats/token_creator.h"
#include "platform/system/files.h"

namespace {

// The second argument becomes the name of the root, in upper case.
TBlockFilePtr Parse(const String& text) {
  return ParseBlockText(text, "test.txt");
}

// googletest allows one capture of standard output at a time, so the body must not start another.
std::string Captured(const std::function<void()>& body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

// The test's name in the path keeps tests apart, and clearing the folder first matters to the test
// that counts the files in it.
std::filesystem::path TempFolder() {
  auto dir = std::filesystem::temp_directory_path() /
             ("velmora_block_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Binary mode keeps line ends and byte order marks as they are stored, so expected bytes hold on
// each platform.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

TEST(BlockTokens, KindsAndColumnsFollowTheCharacters) {
  const auto tokens = TokenCreator::CreateTokens("Name {\n\tkey = 12, \"a b\";x\\y\r\n}");
  std::vector<std::string> seen;
  for (const auto& token : *tokens) seen.push_back(token->ToString().ToUtf8());
  // A word's kind depends on what follows it: 2 before "{", 1 before "=", otherwise 0. Columns
  // start at 1 and a tab counts as one character, so "key" stands at 2. A semicolon has the same
  // kind as a line feed, and a carriage return is no separator but stays in the word, as in "y\r".
  const std::vector<std::string> expected = {
      "<LINE 1 CHAR 1 TYPE = 2 > Name", "<LINE 1 CHAR 6 TYPE = 3 > {",
      "<LINE 1 CHAR 7 TYPE = 5 > \n",   "<LINE 2 CHAR 2 TYPE = 1 > key",
      "<LINE 2 CHAR 6 TYPE = 6 > =",    "<LINE 2 CHAR 8 TYPE = 0 > 12",
      "<LINE 2 CHAR 10 TYPE = 8 > ,",   "<LINE 2 CHAR 12 TYPE = 7 > \"",
      "<LINE 2 CHAR 13 TYPE = 0 > a b", "<LINE 2 CHAR 16 TYPE = 7 > \"",
      "<LINE 2 CHAR 17 TYPE = 5 > ;",   "<LINE 2 CHAR 18 TYPE = 0 > x",
      "<LINE 2 CHAR 19 TYPE = 0 > \\",  "<LINE 2 CHAR 20 TYPE = 0 > y\r",
      "<LINE 2 CHAR 22 TYPE = 5 > \n",  "<LINE 3 CHAR 1 TYPE = 4 > }"};
  EXPECT_EQ(seen, expected);
}

TEST(BlockTokens, ValueKindsComeFromTheText) {
  // Kind 1 is a whole number, 2 a number with a point, 3 a bool and 0 text. A minus counts only in
  // front, so "-" is a number and "1-" is not; a point makes kind 2 however many there are; a plus
  // sign or an exponent makes the value text.
  const std::vector<std::pair<const char*, int>> cases = {
      {"12", 1},    {"-", 1},      {"7\r", 1},   {"1.", 2},   {".5", 2},
      {"1.2.3", 2}, {" TrUe ", 3}, {"FALSE", 3}, {"+1", 0},   {"1e5", 0},
      {"$FF", 0},   {"1-", 0},     {"", 0},      {"word", 0}, {"   ", 0}};
  for (const auto& [text, kind] : cases) {
    TToken token;
    token.T = text;
    EXPECT_EQ(token.GetEntryType(), kind) << text;
  }
}

TEST(BlockParse, AnEntryLineHoldsTypedValues) {
  const auto root = Parse("\n  Block {\n Key = 1, 2.5, TRUE, word, \"two words\"\n last = 7");
  EXPECT_EQ(root->name, String("TEST.TXT"));
  const auto block = root->isBlock("block");
  ASSERT_TRUE(block);
  // Reading puts block names in upper case and entry names in lower case, while lookups ignore
  // case.
  EXPECT_EQ(block->name, String("BLOCK"));
  const auto entry = GetBlockEntryNO_NEW(root, "BLOCK::KEY");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, String("key"));
  EXPECT_EQ(entry->Value, (std::vector<String>{"1", "2.5", "TRUE", "word", "two words"}));
  EXPECT_EQ(entry->typ, (std::vector<int>{1, 2, 3, 0, 0}));
  // The last line has no line feed and still gives its value; the unclosed block runs on.
  EXPECT_EQ(GetBFInt(root, "block::last", 0), 7);
}

TEST(BlockParse, BracesEndBlocksAndTheTopLevelCloseEndsTheReading) {
  const auto root = Parse("a {\n x = 1 }\ny = 2\n}\nz = 3\n");
  EXPECT_EQ(GetBFInt(root, "a::x", 0), 1);
  EXPECT_EQ(GetBFInt(root, "y", 0), 2);
  // The first "}" closes a on the same line as its value. The second finds no open block and ends
  // the reading, so z is never reached.
  EXPECT_EQ(isBFEntry(root, "z"), 0);
  EXPECT_EQ(root->SubFiles.Count(), 2);
}

TEST(BlockParse, ABraceOnTheNextLineNamesTheBlockByTheLineFeed) {
  const auto root = Parse("Name\n{\nk = 1\n}\n");
  ASSERT_EQ(root->SubFiles.Count(), 1);
  // The token directly before the brace names the block. Here that is the line feed, and "Name" is
  // not kept.
  EXPECT_EQ(root->SubFiles.First()->name, String("\n"));
  // A path is trimmed, so that block cannot be reached by a path.
  EXPECT_EQ(root->SubFiles.First()->isBlock("k")->GetInt(0), 1);
}

TEST(BlockParse, FaultyEntriesPrintTheirPlaceAndKeepWhatWasRead) {
  TBlockFilePtr root;
  const std::string out =
      Captured([&] { root = Parse("a = , 1\nb = 1 2 3\nc = 4 = 5\nd = \"\", x\ne = \"\"\n"); });
  // Only the early comma and the second "=" are reported. In b the values after the first lack
  // commas and are dropped without a message.
  EXPECT_EQ(out,
            "ERROR (Line 1 Char 5): Coma (',') before data entry!!\n"
            "ERROR (Line 3 Char 7): Character '=' found again in the same entry!\n");
  EXPECT_TRUE(isBFEntry(root, "a"));
  EXPECT_EQ(root->isBlock("a")->GetSize(), 0);
  EXPECT_EQ(root->isBlock("b")->Value, (std::vector<String>{"1"}));
  EXPECT_EQ(root->isBlock("c")->Value, (std::vector<String>{"4"}));
  // An empty pair of quotes is stored only when another value follows: d gets "" and then x, while
  // e ends up with no value at all.
  EXPECT_EQ(root->isBlock("d")->Value, (std::vector<String>{"", "x"}));
  EXPECT_EQ(root->isBlock("e")->GetSize(), 0);
}

TEST(BlockParse, ABackslashEndsAnUnquotedValue) {
  // Inside quotes the backslash, the blank and the comma are plain characters. Outside them the
  // backslash cuts the value, so q keeps just "c:".
  const auto root = Parse("p = \"c:\\dir/a b, c\"\nq = c:\\dir\n");
  EXPECT_EQ(GetBFString(root, "p", 0), String("c:\\dir/a b, c"));
  EXPECT_EQ(root->isBlock("q")->Value, (std::vector<String>{"c:"}));
}

TEST(BlockWriter, WritesEachKindInItsForm) {
  const auto root = Parse(
      "Top {\n i = 007, -, 5\r\n f = 1., 0.5, 60.0, 100.0, 0.1, 1000000000.0\n"
      " b = TRUE, false\n s = \"x\", word\r\n empty = \"\"\n}\n");
  // Numbers are converted, not copied: 007 becomes 7, a lone "-" becomes 0 and the carriage return
  // after 5 disappears. Bools keep their spelling, and a text keeps its carriage return inside the
  // quotes. The entry without a stored value is left out.
  EXPECT_EQ(BlockFileText(*root),
            "TOP{\n"
            "\ti = 7, 0, 5\n"
            "\tf = 1.00000000, 0.500000000, 60.0000000, 100.000000, 0.100000001, "
            "1.00000000e+09\n"
            "\tb = TRUE, false\n"
            "\ts = \"x\", \"word\r\"\n"
            "}\n");
}

TEST(BlockWriter, NumbersIgnoreTheProcessLocale) {
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale owns the facet made with new and deletes it, so nothing is freed here. The old
  // global locale must come back before the check, or a later test would run with a decimal comma.
  const std::locale before = std::locale::global(std::locale(std::locale(), new CommaPoint));
  const auto root = CreateBlockFile("x", nullptr);
  AddFloatToBlock(root, "f", 2.5f, 0, 0);
  const String text = BlockFileText(*root);
  std::locale::global(before);
  EXPECT_EQ(text, String("f = 2.50000000\n"));
}

TEST(BlockWriter, WrittenTreesReadBackTheSame) {
  const auto root = CreateBlockFile("out.txt", nullptr);
  const auto block = CreateBlockFile("Stats", root);
  AddIntToBlock(block, "Lives", 3, 0, 0);
  // Index 1 puts the text after the number in the same entry. The quotes that the writer adds keep
  // its comma from splitting it in two.
  AddStringToBlock(block, "Lives", "a name: c:/x, y", 1, 0);
  AddFloatToBlock(root, "Speed", 0.25f, 0, 0);
  AddBoolToBlock(root, "On", 1, 0, 0);
  const String text = BlockFileText(*root);
  EXPECT_EQ(text, String("Stats{\n\tLives = 3, \"a name: c:/x, y\"\n}\nSpeed = 0.250000000\n"
                         "On = true\n"));
  const auto back = Parse(text);
  EXPECT_EQ(back->isBlock("stats")->name, String("STATS"));
  EXPECT_EQ(GetBlockEntryNO_NEW(back, "stats::lives")->name, String("lives"));
  EXPECT_EQ(GetBFInt(back, "stats::lives", 0), 3);
  EXPECT_EQ(GetBFString(back, "stats::lives", 1), String("a name: c:/x, y"));
  EXPECT_EQ(GetBFNumber(back, "speed", 0), 0.25f);
  EXPECT_EQ(GetBFBool(back, "on", 0), 1);
  // Names set from code keep their case, but reading changes it, so the second writing differs
  // from the first in the case of the names alone.
  EXPECT_EQ(BlockFileText(*back),
            String("STATS{\n\tlives = 3, \"a name: c:/x, y\"\n}\nspeed = 0.250000000\n"
                   "on = true\n"));
}

TEST(BlockPaths, WalksIgnoreBlanksAndCaseAndNeverGrowTheTree) {
  const auto root = Parse("A {\n B {\n c = 5\n }\n B {\n c = 6\n }\n}\n");
  // Two blocks share the name B, and a walk takes the first, which gives 5 and not 6.
  EXPECT_EQ(GetBFInt(root, " a :: b ::C ", 0), 5);
  EXPECT_EQ(GetBFInt(root, "A::X::c", 0), 0);
  EXPECT_EQ(GetBFString(root, "A::B::c", 3), String());
  EXPECT_EQ(GetBFNumber(root, "A::B::c", -1), 0.0f);
  // The failed walks through X above added no block: A still holds its two B blocks.
  EXPECT_EQ(root->isBlock("a")->SubFiles.Count(), 2);
  EXPECT_FALSE(GetBlockFileNO_NEW(root, "A::X::c"));
  EXPECT_FALSE(GetBlockFileNO_NEW(root, "Q::B"));
  EXPECT_EQ(isBFEntry(root, "a::b"), 1);
  EXPECT_EQ(isBFBlock(root, "a::b"), 0);
  // A missing path gives a fresh node each time, which can be written without effect.
  const auto loose = GetBlockFile(root, "nothing");
  AddIntToBlock(loose, "k", 1, 0, 0);
  EXPECT_EQ(GetBlockFile(root, "nothing")->SubFiles.Count(), 0);
  EXPECT_EQ(GetBlockFilesList(root->isBlock("a"), "b")->Count(), 2);
}

TEST(BlockPaths, CutSplitsAtTheFirstDoubleColon) {
  // Callers cannot count on two parts: "A" gives one, while "AB" gives "AB" and an empty rest. A
  // single colon before the split is left out of the first part, as "A:B::c" shows.
  const std::vector<std::pair<const char*, std::vector<String>>> cases = {
      {"", {""}},
      {"A", {"A"}},
      {"A::", {"A", ""}},
      {"A::B::c", {"A", "B::c"}},
      {"A:B::c", {"AB", "c"}},
      {"A:::c", {"A", ":c"}},
      {"::A", {":", "A"}},
      {"AB", {"AB", ""}}};
  for (const auto& [path, parts] : cases) EXPECT_EQ(CutBFPath(path), parts) << path;
  EXPECT_EQ(CutBFPathRest("A"), String());
}

TEST(BlockValues, GettersConvertTheText) {
  const auto root = Parse("v = 2.7, TRUE, 3, 007, \" True \", 2, word, false\n");
  const auto v = root->isBlock("v");
  EXPECT_EQ(v->GetInt(0), 2);
  EXPECT_EQ(v->GetInt(1), 0);
  EXPECT_EQ(v->GetFloat(2), 3.0f);
  EXPECT_EQ(v->GetString(3), String("007"));
  // GetBool gives the whole number when the text is one, so 2.7 gives 2 and 007 gives 7. A caller
  // must test for non-zero, not for 1. Words other than true give 0, as does an index past the
  // end.
  const std::vector<int> bools = {2, 1, 3, 7, 1, 2, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v->GetBool(i), bools[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(v->GetBool(8), 0);
}

TEST(BlockSetters, BuildEntriesInPlace) {
  const auto root = CreateBlockFile("Path/As/Given.txt", nullptr);
  // Storing at index 2 of a new entry first fills places 0 and 1 with empty texts of kind 0, so
  // values and kinds stay equally long.
  AddIntToBlock(root, "Lives", 3, 2, 0);
  const auto lives = root->isBlock("LIVES");
  EXPECT_EQ(lives->name, String("Lives"));
  EXPECT_EQ(lives->Value, (std::vector<String>{"", "", "3"}));
  EXPECT_EQ(lives->typ, (std::vector<int>{0, 0, 1}));
  AddFloatToBlock(root, "f", 0.5f, 0, 0);
  // The setter finds the entry whatever the case and overwrites its value. A last argument of 1,
  // as in the call with 9 below, adds another entry of the same name instead.
  AddFloatToBlock(root, "F", 1.5f, 0, 0);
  EXPECT_EQ(root->SubFiles.Count(), 2);
  EXPECT_EQ(root->isBlock("f")->GetString(0), String("1.50000000"));
  AddIntToBlock(root, "f", 9, 0, 1);
  EXPECT_EQ(root->SubFiles.Count(), 3);
  // A negative index stores nothing.
  AddIntToBlock(root, "neg", 1, -1, 0);
  EXPECT_EQ(root->isBlock("neg")->GetSize(), 0);
  // A setter whose name is a block turns it into an entry; its children are no longer written.
  const auto block = CreateBlockFile("Sub", root);
  AddIntToBlock(block, "inner", 1, 0, 0);
  AddIntToBlock(root, "sub", 4, 0, 0);
  EXPECT_EQ(block->MyType, TBlockFile::kEntry);
  EXPECT_EQ(block->ToString2(""), String("Sub = 4\n"));
}

TEST(BlockLists, ListDirectChildrenByKindAndName) {
  const auto root = Parse("a = 1\nB {\n}\nb = 2\nB {\n}\nC {\n}\n");
  // An empty name stands for every entry here, but in the list of blocks at the end of this test
  // it matches nothing.
  EXPECT_EQ(GetBlockFileEntrysList(root, "")->Count(), 2);
  EXPECT_EQ(GetBlockFileEntrysList(root, "B")->Count(), 1);
  EXPECT_EQ(GetBlockFilesList(root, "b")->Count(), 2);
  EXPECT_EQ(GetBlockFilesOnly(root)->Count(), 3);
  EXPECT_EQ(GetBlockFilesList(root, "")->Count(), 0);
}

TEST(BlockFiles, SaveAndLoadThroughTheDisk) {
  const auto dir = TempFolder();
  const String path = String((dir / "Profile.txt").string());
  const auto root = CreateBlockFile(path, nullptr);
  AddStringToBlock(root, "Name", "Zoë", 0, 0);
  AddIntToBlock(root, "Money", 120, 0, 0);
  SaveBlockFile(root);
  // Characters that fit one byte are written one byte each.
  EXPECT_EQ(Bytes(dir / "Profile.txt"), "Name = \"Zo\xEB\"\nMoney = 120\n");

  // A root that was read is named by the upper-cased path; saving it replaces the file that
  // it came from.
  const auto loaded = LoadBlockFile(path);
  EXPECT_EQ(loaded->name, path.Upper());
  EXPECT_EQ(GetBFString(loaded, "name", 0), String("Zoë"));
  AddStringToBlock(loaded, "name", "Ниа", 0, 0);
  SaveBlockFile(loaded);
  // The loaded root carries the path in upper case. A single file in the folder shows that saving
  // made no second file under that name and left no temporary one behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            1);
  // A name beyond one byte per character makes the file UTF-16 with a mark, and it survives.
  EXPECT_EQ(Bytes(dir / "Profile.txt").substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(GetBFString(LoadBlockFile(path), "name", 0), String("Ниа"));
  std::filesystem::remove_all(dir);
}

// Each "a{" opens one more level and none is closed. Parsing, walking and freeing the tree with
// one call per level could exhaust the stack at this depth, so the walk here is a loop too.
TEST(BlockFiles, DeepNestingNeitherCrashesNorRecurses) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "a{";
  text += "k = 1";
  const auto root = Parse(String(text));
  int depth = 0;
  TBlockFilePtr node = root;
  while (node->SubFiles.Count() == 1 && node->SubFiles.First()->MyType == TBlockFile::kBlock) {
    node = node->SubFiles.First();
    ++depth;
  }
  EXPECT_EQ(depth, 200000);
  EXPECT_EQ(node->isBlock("k")->GetInt(0), 1);
  // Writing indents one tab per level, so only a moderate depth is written here.
  const auto shallow = Parse(String(text.substr(0, 2 * 3000)));
  // Each level writes "A{" with a line feed, 3 characters, and "}" with a line feed, 2 more. Level
  // i, from 0, has i tabs on both lines, so the tabs come to 2 × (0 + … + 2999). At 200000 levels
  // they alone would be about 40 billion characters.
  EXPECT_EQ(BlockFileText(*shallow).Length(), 3000 * 3 + 2 * (3000 * 2999 / 2) + 3000 * 2);
}

namespace {

// Every node with its kind, name, values and value kinds, depth first.
std::string Dump(const TBlockFile& node, int depth = 0) {
  // One call per level makes this fit for shallow trees only, not for the deep one above. Value
  // and typ run in step, so one index serves both.
  std::ostringstream out;
  out << depth << ":" << node.MyType << "[" << node.name.ToUtf8() << "]";
  for (std::size_t i = 0; i < node.Value.size(); ++i) {
    out << " " << node.typ[i] << ":" << node.Value[i].ToUtf8();
  }
  out << "\n";
  for (const auto& child : node.SubFiles) out << Dump(*child, depth + 1);
  return out.str();
}

}  // namespace

TEST(BlockFiles, ReadingAFileGivesTheTreeOfTheTokenList) {
  // Most of these texts are malformed on purpose: the two ways of reading must agree on how they
  // recover and on the messages they print, not just on good input.
  const std::vector<std::string> texts = {
      "",
      "a {\n x = 1, \"two words\", TRUE\r\n y = , 1\n}\n",
      "Name\n{\nk = 1\n}\n",
      "k = 1 2 3\nq = \"=\"\n\"{\" = 5\nz = 4 = 5\n}\nafter = 1\n",
      "x = \"unclosed\nnext = 1\n{\n}{\nw=\\\n",
      "= 3\n, a = b\n;;\nc = 1;d = 2\n"};
  for (const auto& text : texts) {
    const auto tokens = TokenCreator::CreateTokens(String(text));
    TBlockParser parser;
    std::string fromList;
    std::string fromStream;
    const std::string listOut =
        Captured([&] { fromList = Dump(*parser.Parse("test.txt", *tokens)); });
    const std::string streamOut = Captured([&] { fromStream = Dump(*Parse(String(text))); });
    EXPECT_EQ(fromStream, fromList) << text;
    EXPECT_EQ(streamOut, listOut) << text;
  }
}

TEST(BlockFiles, EachReadingReplacesTheTokenList) {
  const auto first = TokenCreator::CreateTokens("a = 1\n");
  // The four tokens are "a", "=", "1" and the line feed.
  EXPECT_EQ(first->Count(), 4);
  Parse("");
  // A new reading installs a new list instead of emptying the old one, so a caller that holds the
  // earlier list keeps its tokens.
  EXPECT_NE(TokenCreator::TokensList, first);
  EXPECT_TRUE(TokenCreator::TokensList->IsEmpty());
  EXPECT_EQ(first->Count(), 4);
}

TEST(BlockTokens, TheStepFunctionsCutAsTheWholeTextIsCut) {
  const std::string text = "Key = \"a b\", 2 ;x";
  // Init clears what earlier readings left in the static state; without it their tokens would come
  // before these.
  TokenCreator::Init("");
  for (const char c : text) {
    if (c == '"') {
      TokenCreator::AddQuote();
    } else {
      TokenCreator::AddChar(String(std::string(1, c)));
    }
  }
  // The last word is still pending after the loop. AddText must store it before AddLine adds the
  // line feed, which matches the one appended to the whole text below.
  TokenCreator::AddText();
  TokenCreator::AddLine();
  std::vector<std::string> stepped;
  for (const auto& token : *TokenCreator::TokensList) stepped.push_back(token->ToString().ToUtf8());
  std::vector<std::string> whole;
  for (const auto& token : *TokenCreator::CreateTokens(String(text + "\n"))) {
    whole.push_back(token->ToString().ToUtf8());
  }
  EXPECT_EQ(stepped, whole);
}

TEST(BlockWriter, QuotesAndLineFeedsInTextsCannotBreakTheFile) {
  const auto root = CreateBlockFile("p.txt", nullptr);
  AddStringToBlock(root, "Name", "Bob \"the\"\nBuilder", 0, 0);
  AddIntToBlock(root, "Money", 5, 0, 0);
  const auto back = Parse(BlockFileText(*root));
  // The writer turns double quotes into single ones and the line feed into a blank. Written raw,
  // the first inner quote would close the value early and the rest would spill into what follows.
  EXPECT_EQ(GetBFString(back, "name", 0), String("Bob 'the' Builder"));
  EXPECT_EQ(GetBFInt(back, "money", 0), 5);
}

TEST(BlockWriter, TextValuesReadBackAsWrittenButQuotesAndLineFeeds) {
  // A player's name is any text that can be typed, and a value read from a file may hold
  // separators or control characters between other characters.
  const std::u16string values[] = {u"\\",     u"\"",   u"a\001b", u"tab\there",
                                   u"cr\rlf", u"a, b", u" x ",    u"{x}"};
  for (const auto& value : values) {
    const auto root = CreateBlockFile("p.txt", nullptr);
    AddStringToBlock(root, "name", String(value), 0, 0);
    AddIntToBlock(root, "money", 5, 0, 0);
    const String text = BlockFileText(*root);
    const auto back = Parse(text);
    // The lone double quote is the only value here that changes, since it is written as a single
    // quote; the others must return exactly, outer blanks and control characters included.
    const std::u16string expected = value == u"\"" ? u"'" : value;
    EXPECT_EQ(GetBFString(back, "name", 0), String(expected)) << text.ToUtf8();
    // The entry after the text shows that the value did not swallow or split the line that
    // follows.
    EXPECT_EQ(GetBFInt(back, "money", 0), 5) << text.ToUtf8();
    EXPECT_EQ(BlockFileText(*back), text) << "a second save keeps the entry";
  }
}

TEST(BlockParse, QuotesKeepNoBlanksAloneNorHideAMark) {
  // Blanks alone between quotes make no token, so the pair counts as a value that stores
  // nothing; a mark alone between quotes is that mark.
  EXPECT_EQ(Parse("z = \"   \", 5\n")->isBlock("z")->Value, (std::vector<String>{"", "5"}));
  const auto root = Parse("a {\n x = \"}\"\n y = 1\n}\n");
  // The quoted "}" closes a, so y lands in the root. In the same way the quoted ";" below ends its
  // entry before any value is stored, and the 2 is lost.
  EXPECT_EQ(GetBFInt(root, "y", 0), 1);
  EXPECT_EQ(isBFEntry(root, "a::y"), 0);
  EXPECT_EQ(Parse("w = \";\", 2\n")->isBlock("w")->GetSize(), 0);
}

TEST(BlockWriter, NamesThatWouldNotReadBackAreLeftOut) {
  // A damaged file can give a block or an entry a name made of separators; written as it
  // stands it would read back as something else and garble what follows.
  const auto root = Parse(u"a { { = 1\n}\nMoney = 5\n}\n");
  const String text = BlockFileText(*root);
  // The second "{" opens a block inside a that has the brace for its name, and the first "}"
  // closes it, so Money belongs to a. Writing drops the inner block and keeps Money in its place.
  EXPECT_EQ(text, String("A{\n\tmoney = 5\n}\n"));
  EXPECT_EQ(GetBFInt(Parse(text), "a::money", 0), 5);
  // A block named by the line end before its "{" reads back as it was, and so is kept.
  const String named = BlockFileText(*Parse("Name\n{\nk = 1\n}\n"));
  EXPECT_EQ(named, String("\n{\n\tk = 1\n}\n"));
  EXPECT_EQ(BlockFileText(*Parse(named)), named);
}

TEST(BlockWriter, FloatsTakeNineSignificantDigitsWithThePointKept) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Nine significant digits are enough to tell any two floats apart. 123456789 is not a float, so
  // its nearest neighbour 123456792 appears. The exponent form starts at 1e9, which needs ten
  // digits, and below 0.0001: the float nearest to 1e-4 lies just under that limit, while 2e-4
  // stays in plain form.
  const std::vector<std::pair<float, const char*>> cases = {
      {0.0f, "0.00000000"},
      {1.5f, "1.50000000"},
      {-2.25f, "-2.25000000"},
      {123456789.0f, "123456792."},
      {2e-4f, "0.000199999995"},
      {1e-4f, "9.99999975e-05"},
      {1e9f, "1.00000000e+09"},
      {1e-5f, "9.99999975e-06"},
      {-3.0e38f, "-3.00000001e+38"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"}};
  for (const auto& [value, written] : cases) {
    const auto root = CreateBlockFile("p.txt", nullptr);
    AddFloatToBlock(root, "f", value, 0, 0);
    const String text = BlockFileText(*root);
    EXPECT_EQ(text, "f = " + String(written) + "\n");
    // The exponent form and the words read back as texts that convert to the same float.
    const float back = GetBFNumber(Parse(text), "f", 0);
    // NaN is unequal even to itself, so the plain comparison would fail for it.
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(back)) << written;
    } else {
      EXPECT_EQ(back, value) << written;
    }
  }
}

TEST(BlockWriter, ABoolIsWrittenAsItsText) {
  const auto root = Parse("b = \" TRUE\", \"false\001\", TRUE\n");
  const String text = BlockFileText(*root);
  // Bools are written without quotes. The first value brings its own blank after the one that
  // follows "=", hence two; reading trims it, so the value returns as "TRUE" and is still a bool.
  EXPECT_EQ(text, String(u"b =  TRUE, false\001, TRUE\n"));
  const auto back = Parse(text);
  EXPECT_EQ(back->isBlock("b")->typ, (std::vector<int>(3, TToken::kBoolValue)));
  EXPECT_EQ(back->isBlock("b")->Value, (std::vector<String>{"TRUE", u"false\001", "TRUE"}));
}
