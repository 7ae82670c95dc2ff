/*
 * These tests pin down how brace-structured text becomes a tree of groups and entries, how "::"
 * paths find values in it, and how setters and the writer change it and put it back on disk. Most
 * of them pass text through Read, then check both the path getters on the file object and the raw
 * nodes below _grupa, because the two views can differ, for instance in an entry's type. Problems
 * are reported on standard output and not by a failed load, so the checks on broken input compare
 * the captured text as well as the tree.
 */
#include "framework/formats/rcm_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

// The capture ends only when body returns, so body must not start a capture of its own: GoogleTest
// allows one at a time for standard output.
std::string Captured(const std::function<void()>& body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

// Each call overwrites the same f.rcm, which lets one folder serve several texts in a row.
TRCMFilePtr Read(const TempFolder& folder, const std::string& text) {
  folder.Write("f.rcm", text);
  return loadRCMFile(folder.Path("f.rcm"));
}

}  // namespace

TEST(Rcm, GroupsOpenHoweverTheirBraceIsPlaced) {
  TempFolder folder;
  for (const char* text : {"name{\nk = 1\n}", "name {\nk = 1\n}\n", "name\n{\nk = 1\n}\n"}) {
    const auto file = Read(folder, text);
    EXPECT_EQ(file->getFloat("NAME::K", 0, 0), 1.0f) << text;
    EXPECT_EQ(file->_grupa->_id, String("MAINGROUP"));
  }
  // Text without an equals sign runs on into the next header with the line break dropped, so
  // "junk" and "name" become one group, junkname.
  const auto joined = Read(folder, "junk\nname {\nk = 1\n}\n");
  EXPECT_EQ(joined->getFloat("junkname::k", 0, 0), 1.0f);
}

TEST(Rcm, ValuesKeepTheirTextAndTypes) {
  TempFolder folder;
  const auto file = Read(folder,
                         "settings {\n size = 64, 64\n size = 1\n name = hello\n"
                         " pair = \"a, b\", \"c\"\n tight =\"abc\"\n plus = +5\n dot = .5\n"
                         " dash = -\n word = 12abc\n bare =\n none ==\n}\n");
  // Of two entries with the same name the first answers, so 64 wins over the later 1. The blank
  // after the equals sign stays part of a number's text.
  EXPECT_EQ(file->getString("settings::size", 0), String(" 64"));
  EXPECT_EQ(file->getFloat("SETTINGS::SIZE", 1, 0), 64.0f);
  // Text values lose two characters in front and one at the end, which fits a blank plus a quote
  // and the closing quote. From " hello" that leaves "ell", and from "abc" in quotes with no blank
  // before it, "bc".
  EXPECT_EQ(file->getString("settings::name", 0), String("ell"));
  EXPECT_EQ(file->getString("settings::pair", 0), String("a, b"));
  EXPECT_EQ(file->getString("settings::pair", 1), String("c"));
  EXPECT_EQ(file->getString("settings::tight", 0), String("bc"));
  const auto group = file->_grupa->getGroup("settings");
  // A leading plus or point makes the value text, while a lone minus makes it a number. As text, "
  // +5" loses two characters and then one, so an empty string remains.
  EXPECT_EQ(group->getEntry("plus")->_type, _RCM_string);
  EXPECT_EQ(group->getEntry("plus")->_value, std::vector<String>{String()});
  EXPECT_EQ(group->getEntry("dot")->_type, _RCM_string);
  EXPECT_EQ(group->getEntry("dash")->_type, _RCM_number);
  EXPECT_EQ(file->getFloat("settings::dash", 0, 0), 0.0f);
  // Digits are read up to the first character that does not fit, so 12abc counts as 12.
  EXPECT_EQ(file->getFloat("settings::word", 0, 0), 12.0f);
  // A line "key =" or "key ==" gives a string entry without values.
  EXPECT_TRUE(group->getEntry("bare")->_value.empty());
  EXPECT_TRUE(group->getEntry("none")->_value.empty());
  // Indexes outside the values, missing groups and the empty path give the defaults.
  EXPECT_EQ(file->getString("settings::size", 2), String());
  EXPECT_EQ(file->getFloat("settings::size", -1, 0), 0.0f);
  EXPECT_EQ(file->getFloat("settings::bare", 0, 0), 0.0f);
  EXPECT_EQ(file->getString("nothing::size", 0), String());
  EXPECT_EQ(file->getString("", 0), String());
  EXPECT_EQ(file->getFloat("", 0, 1), 0.0f);
}

TEST(Rcm, AnEntryAfterASubgroupCarriesItsHeader) {
  TempFolder folder;
  const auto file = Read(folder, "a {\n b {\n }\n c = 1\n}\n");
  const auto a = file->_grupa->getGroup("a");
  ASSERT_TRUE(a->getGroup("b"));
  ASSERT_EQ(a->_listaWpisow.Count(), 1);
  // The header text " b " is still pending when the subgroup closes, and " c " is appended to it.
  // Trimmed, that gives "b  c" with both inner blanks, so a lookup of a::c finds nothing.
  EXPECT_EQ(a->_listaWpisow.First()->_id, String("b  c"));
  EXPECT_EQ(file->getString("a::c", 0), String());
}

TEST(Rcm, MissingUnbalancedAndEmptyFilesLeaveTheTreeEmpty) {
  TempFolder folder;
  std::string out = Captured([&] { loadRCMFile(folder.Path("none.rcm")); });
  EXPECT_EQ(
      out, "Napotkano problem : Nie znaleziono pliku : " + folder.Path("none.rcm").ToUtf8() + "\n");
  TRCMFilePtr file;
  out = Captured([&] { file = Read(folder, "a {\n b { c = 1\n}\n\"{\"\n"); });
  // The text has three opening braces, but the one in quotes is left out of the count: 2 against
  // 1.
  EXPECT_EQ(out, "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 2 \"}\" - 1\n");
  EXPECT_TRUE(file->_grupa->_listaGrup.IsEmpty());
  // After a refused text the root does not even get its name; a successful read sets it to
  // MAINGROUP.
  EXPECT_EQ(file->_grupa->_id, String());
  out = Captured([&] { file = Read(folder, ""); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(file->getFloat("a::b", 0, 0), 0.0f);
}

TEST(Rcm, BrokenTextNeverHangsOrCrashes) {
  TempFolder folder;
  // Braces in quotes count for the reader but not for the brace check: every unclosed
  // subgroup would be read again by its parent, so the work has to stay bounded.
  std::string text = "\"";
  // One pair of quotes encloses all 30000 opening braces, so the brace check sees none of them and
  // the reader has to cope with the unclosed groups.
  for (int i = 0; i < 30000; ++i) text += "{x = 1\n";
  text += "\"\n";
  const auto file = Read(folder, text);
  EXPECT_FALSE(file->_grupa->_listaGrup.IsEmpty());
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "g{";
  for (int i = 0; i < 100000; ++i) deep += "}";
  const auto nested = Read(folder, deep);
  int depth = 0;
  // Walking down in a loop keeps the test itself from recursing 100000 levels deep.
  for (auto g = nested->_grupa; !g->_listaGrup.IsEmpty(); g = g->_listaGrup.First()) ++depth;
  EXPECT_EQ(depth, 100000);
}

TEST(Rcm, SettersCreateWhatIsMissing) {
  auto file = createRCMFile();
  file->setString("level::data::name", "x", 3);
  const auto entry = file->_grupa->getGroup("level")->getGroup("data")->getEntry("name");
  // Storing at index 3 of a new entry grows it to four values, with empty text in 0 to 2.
  EXPECT_EQ(entry->_value, (std::vector<String>{"", "", "", "x"}));
  EXPECT_EQ(entry->_type, _RCM_string);
  file->setFloat("level::data::name", 2.5f, 0);
  // An entry that exists keeps its type: the float goes into the string entry as text with eight
  // decimals.
  EXPECT_EQ(entry->_value[0], String("2.50000000"));
  EXPECT_EQ(entry->_type, _RCM_string);
  // Group names match without regard to case, so this lands in the existing level group and no
  // second one is made.
  file->setFloat("LEVEL::speed", 2, 0);
  EXPECT_EQ(file->_grupa->getGroup("level")->getEntry("speed")->_type, _RCM_number);
  file->setFloat("top", 7, 0);
  // A negative index stores nothing.
  entry->setValue("y", -1);
  EXPECT_EQ(entry->_value.size(), 4u);
  file->setString("", "ignored", 0);
  // Only "top", whose path has no group part, sits in the root; the empty path added nothing.
  EXPECT_EQ(file->_grupa->_listaWpisow.Count(), 1);
}

TEST(Rcm, TheWriterWritesEntriesBeforeGroupsAndReadsBack) {
  TempFolder folder;
  auto file = createRCMFile();
  file->setFloat("top", 7, 0);
  file->setFloat("level::data::size", 8, 0);
  file->setFloat("level::data::size", 9, 1);
  file->setString("level::data::availableChips", "1", 0);
  file->setString("level::data::empty", "", 0);
  std::string out = Captured([&] { file->save(folder.Path("out.rcm"), 1); });
  // Numbers are written bare and without trailing zeros, text in quotes, and several values share
  // a line. The tab depth follows the nesting, with root entries at the margin.
  const std::string expected =
      "top = 7\n"
      "level {\n\n"
      "\tdata {\n"
      "\t\tsize = 8, 9\n"
      "\t\tavailableChips = \"1\"\n"
      "\t\tempty = \"\"\n"
      "\t}\n\n"
      "}\n";
  EXPECT_EQ(folder.Read("out.rcm"), expected);
  const auto back = loadRCMFile(folder.Path("out.rcm"));
  EXPECT_EQ(back->getFloat("top", 0, 0), 7.0f);
  // The blank after the comma in "8, 9" comes back as part of the value, so comparing a saved
  // number as text needs it.
  EXPECT_EQ(back->getString("level::data::size", 1), String(" 9"));
  EXPECT_EQ(back->getString("level::data::availableChips", 0), String("1"));
  const auto read = Read(folder, "g {\n n = 0.0, 1.5, \n}\n");
  // The blank kept in front of 1.5 adds to the one in the separator, hence two of them. The
  // trailing comma gives no third value.
  EXPECT_EQ(read->_grupa->getGroup("g")->getEntry("n")->toTxt(), String("n = 0,  1.5"));
  auto empty = createRCMFile();
  Captured([&] { empty->save(folder.Path("empty.rcm"), 0); });
  EXPECT_EQ(folder.Read("empty.rcm"), "\n");
  // The expected text works out as "00a0": outer blanks go, the star turns into a zero, and zeros
  // at the ends stay.
  EXPECT_EQ(empty->myTrim(" 0*a0 "), String("0*a0").Replace("*", "0"));
}
