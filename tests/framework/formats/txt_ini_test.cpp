/*
 * Two layers are covered here: loading text as lines, with its encodings and numbered references,
 * and reading blocks of parameters from "[name]" headers and "key = value" words. Block files are
 * cut into words first, and the words after a header are then taken in threes, which explains the
 * odd results for values with blanks. Names and values are upper-cased on reading but not on
 * setting, so a saved file does not load back letter for letter. The reference test changes the
 * global bDir and has to put it back.
 */
#include <gtest/gtest.h>

#include "framework/core/data_folder.h"
#include "framework/formats/ini_file.h"
#include "framework/formats/txt_file.h"
#include "support/temp_folder.h"

namespace {

// The bytes are written as given, so byte order marks and line ends reach the loader unchanged.
std::vector<String> LinesOf(const TempFolder& folder, const std::string& bytes) {
  folder.Write("t.txt", bytes);
  return LoadTxtFile(folder.Path("t.txt"))->txt;
}

}  // namespace

TEST(TextLines, LinesEndAtLineFeedsAndKeepCarriageReturns) {
  TempFolder folder;
  using L = std::vector<String>;
  EXPECT_EQ(LinesOf(folder, "a\nb"), (L{"a", "b"}));
  EXPECT_EQ(LinesOf(folder, "a\nb\n"), (L{"a", "b"}));
  EXPECT_EQ(LinesOf(folder, "a\n\nb"), (L{"a", "", "b"}));
  // A line feed ends a line and does not separate two, so a single one gives one empty line while
  // an empty file gives none.
  EXPECT_EQ(LinesOf(folder, "\n"), (L{""}));
  EXPECT_EQ(LinesOf(folder, ""), L{});
  EXPECT_EQ(LinesOf(folder, "a\r\nb\r\n"), (L{"a\r", "b\r"}));
  EXPECT_EQ(LinesOf(folder, "a\rb\r"), (L{"a\rb\r"}));
  // The mark EF BB BF switches reading to UTF-8. Without it each byte is one character, and EF
  // alone is ï.
  EXPECT_EQ(LinesOf(folder, "\xEF\xBB\xBFna\xC3\xAFve\nx"), (L{"naïve", "x"}));
  EXPECT_EQ(LinesOf(folder, "na\xEFve"), (L{"naïve"}));
}

TEST(TextLines, NumbersOutsideTheFileGiveEmptyText) {
  TempFolder folder;
  folder.Write("t.txt", "first\nlast\n");
  const auto file = LoadTxtFile(folder.Path("t.txt"));
  EXPECT_EQ(file->Lines(), 2);
  // Line numbers start at 1, so 0 lies outside the file just as 3 does in a file of two lines.
  for (const int n : {0, -1, 3}) EXPECT_EQ(ReadTxtData(*file, n), String()) << n;
  EXPECT_EQ(ReadTxtData(*file, 1), String("first"));
  EXPECT_EQ(ReadTxtData(*file, 2), String("last"));
  EXPECT_EQ(CreateEmptyTextFile()->Lines(), 0);
}

TEST(TextLines, ReferencesNameALineOfAFile) {
  TempFolder folder;
  folder.Write("Names.txt", "zero\none\ntwo\n");
  const String before = bDir;
  // The checks below are EXPECT and not ASSERT, so a failing one still reaches the line that
  // restores bDir for later tests.
  bDir = folder.Path("");
  // The number after the bar counts from 1: 2 picks the second line, "one".
  EXPECT_EQ(ReadTextData("[[BDIR]Names.txt|2]"), String("one"));
  EXPECT_EQ(ReadTextData("[[BDIR]Names.txt|x]"), String());
  // Without a line number there is no line, and no file is read.
  EXPECT_EQ(ReadTextData("[no such file]"), String());
  // Both brackets are needed for a reference; text that lacks either one comes back as it is.
  EXPECT_EQ(ReadTextData("[unclosed"), String("[unclosed"));
  EXPECT_EQ(ReadTextData("closed]"), String("closed]"));
  EXPECT_EQ(ReadTextData(""), String());
  EXPECT_EQ(ReadTextFromFile("[Names.txt|3]", folder.Path("")), String("two"));
  bDir = before;
}

TEST(TextLines, SavedFilesLoadBackTheSame) {
  TempFolder folder;
  TTxtFile file;
  file.txt = {"plain", "", "café"};
  SaveTxtFile(file, folder.Path("a.txt"));
  // Every character here fits in one byte, so é is stored as E9. Adding Cyrillic letters below
  // forces two bytes a character, announced by the mark FF FE.
  EXPECT_EQ(folder.Read("a.txt"), "plain\n\ncaf\xE9\n");
  file.txt.push_back("Ниа");
  SaveTxtFile(file, folder.Path("b.txt"));
  EXPECT_EQ(folder.Read("b.txt").substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(LoadTxtFile(folder.Path("b.txt"))->txt, file.txt);
}

TEST(Ini, TokensAreWordsAndEqualsSigns) {
  const auto tokens = CreateIniTokensList("[GAME]\r\nKEY=VALUE\n\tK2 \t=\n v2\r\n");
  std::vector<String> seen;
  for (const auto& t : *tokens) seen.push_back(*t);
  // An equals sign is a word of its own even without blanks around it, and tabs, carriage returns
  // and line feeds separate words like blanks.
  EXPECT_EQ(seen, (std::vector<String>{"[GAME]", "KEY", "=", "VALUE", "K2", "=", "v2"}));
}

TEST(Ini, BlocksReadKeysAndValuesUpperCased) {
  TempFolder folder;
  folder.Write("vars.txt",
               "stray words\n[Game]\nSpeed = 0.5\nName = Big Tower\nOn = true\n"
               "[GAM\n[MY BLOCK]\n= 1\n[Game]\nSpeed=2\nlonely\n");
  const auto blocks = LoadIniFile(folder.Path("vars.txt"))->ToVector();
  ASSERT_EQ(blocks.size(), 4u);
  const auto& game = *blocks[0];
  EXPECT_EQ(game.name, String("Game"));
  EXPECT_EQ(game.GetParam("speed"), String("0.5"));
  EXPECT_EQ(game.GetParamFloat("SPEED"), 0.5f);
  // A value with a space shifts the triples that follow it.
  EXPECT_EQ(game.GetParam("NAME"), String("BIG"));
  // After "Name = Big" the next three words are Tower, On and =. The third becomes the value,
  // whatever the middle one is.
  EXPECT_EQ(game.GetParam("TOWER"), String("="));
  // The name is the header word without its first and last character, whether or not that last one
  // is a bracket: "[GAM" gives GA and "[MY" gives M.
  EXPECT_EQ(blocks[1]->name, String("GA"));
  EXPECT_EQ(blocks[2]->name, String("M"));
  EXPECT_EQ(blocks[2]->GetParam("BLOCK]"), String("1"));
  // A repeated header opens a new block and does not extend the first one.
  EXPECT_EQ(blocks[3]->GetParamInt("speed"), 2);
  // The word "lonely" starts a group of three that never fills up, so it adds no parameter.
  EXPECT_EQ(blocks[3]->params.Count(), 1);
  EXPECT_EQ(game.GetParamInt("missing"), 0);
}

TEST(Ini, ParametersReadAsFlagsIntegersAndFloats) {
  // Only the word true counts, in any case; the digit 1 is not a true flag here.
  const std::vector<std::pair<const char*, int>> flags = {{"TRUE", 1}, {"true", 1}, {"True", 1},
                                                          {"1", 0},    {"YES", 0},  {"", 0}};
  for (const auto& [text, value] : flags) {
    TIniParam param;
    param.data = text;
    EXPECT_EQ(param.GetBool(), value) << text;
  }
  const auto param = CreateIniParam("Lives", "$1f");
  EXPECT_EQ(param->id, String("LIVES"));
  // A leading dollar sign marks hexadecimal: 1f is 16 + 15 = 31.
  EXPECT_EQ(param->GetInt(), 31);
  EXPECT_EQ(CreateIniParam("f", "2.5x")->GetFloat(), 2.5f);
}

TEST(Ini, SetAndSaveBlocks) {
  TempFolder folder;
  TIniBlocks blocks;
  const auto game = CreateIniBlock("GAME");
  blocks.AddLast(game);
  game->SetParam("SPEED", "0.5");
  game->SetParamInt("LIVES", 3);
  // This finds SPEED in spite of the case and replaces its value in place, so the count stays at 3
  // and the first spelling is the one saved.
  game->SetParam("Speed", "fast");
  game->SetParamFloat("Rate", 0.025f);
  EXPECT_EQ(game->params.Count(), 3);
  EXPECT_EQ(game->GetParam("speed"), String("fast"));
  SaveIniFile(blocks, folder.Path("out.txt"));
  // The float nearest to 0.025 shows as 0.0250000004 with nine significant digits.
  EXPECT_EQ(folder.Read("out.txt"), "[GAME]\nSPEED = fast\nLIVES = 3\nRate = 0.0250000004\n\n");
  const auto back = LoadIniFile(folder.Path("out.txt"))->ToVector();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->GetParam("rate"), String("0.0250000004"));
  // Loading upper-cases the value, so "fast" returns as FAST.
  EXPECT_EQ(back[0]->GetParam("speed"), String("FAST"));
}
