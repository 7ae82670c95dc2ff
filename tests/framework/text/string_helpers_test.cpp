/*
 * These are table-driven checks of text helpers: splitting and joining, reading keywords,
 * replacing folder markers, classifying numbers and formatting them. The splitters share one rule,
 * that a piece ends at each separator and an empty rest is dropped, and differ in how they treat
 * marks and quotes. Several results look surprising but are fixed here on purpose of compatibility
 * between the helpers, so a change to one splitter should be checked against the whole table.
 */
#include "framework/text/string_helpers.h"

#include <gtest/gtest.h>

#include "framework/core/data_folder.h"

namespace {

using Pieces = std::vector<String>;

// Items are dereferenced without a check, so the list must not hold null; the copies make
// comparison by value possible.
Pieces ToPieces(const TStringList& list) {
  Pieces out;
  for (const auto& item : list) out.push_back(*item);
  return out;
}

}  // namespace

TEST(Split, KeepsInnerAndLeadingEmptyPiecesAndDropsAnEmptyLastOne) {
  struct Case {
    const char* text;
    const char* separator;
    Pieces pieces;
  };
  // One separator alone gives a single empty piece, because the piece before it is kept and the
  // empty rest is not. For the same reason "a " gives one piece and " a" two.
  const std::vector<Case> cases = {
      {"", " ", {}},
      {" ", " ", {""}},
      {"a  b", " ", {"a", "", "b"}},
      {" a", " ", {"", "a"}},
      {"a ", " ", {"a"}},
      {"a::b::", "::", {"a", "b"}},
      {"a:b", "::", {"a:b"}},
      {"a|b|c", "|", {"a", "b", "c"}},
      {"a:", "::", {"a:"}},
      // An empty separator never matches, so the walk always advances.
      {"abc", "", {"abc"}},
  };
  // With no marks and no quotes in play, the three splitters have to agree on every row.
  for (const auto& c : cases) {
    EXPECT_EQ(rozbijTekst(c.text, c.separator, "", ""), c.pieces) << c.text;
    EXPECT_EQ(ExplodeText(c.text, c.separator, "", ""), c.pieces) << c.text;
    EXPECT_EQ(rozbijTekstQ(c.text, c.separator, "", ""), c.pieces) << c.text;
  }
}

TEST(Split, MarksProtectARegionAndQuotesProtectTheirText) {
  // The marks protect the comma between them and are themselves removed from the piece.
  EXPECT_EQ(rozbijTekst("a,'b,c',d", ",", "'", "'"), (Pieces{"a", "b,c", "d"}));
  // Regions do not nest: the second opening mark is plain text, and the first closing mark ends
  // the region.
  EXPECT_EQ(rozbijTekst("a,(b,(c),d", ",", "(", ")"), (Pieces{"a", "b,(c", "d"}));
  // A mark of two characters never matches.
  EXPECT_EQ(rozbijTekst("a,<<b,c", ",", "<<", ">>"), (Pieces{"a", "<<b", "c"}));
  // This variant leaves the quotes in the piece, whereas the plain one below ignores them and cuts
  // at the inner comma.
  EXPECT_EQ(rozbijTekstQ("x,\"a,b\",y", ",", "", ""), (Pieces{"x", "\"a,b\"", "y"}));
  EXPECT_EQ(rozbijTekst("x,\"a,b\",y", ",", "", ""), (Pieces{"x", "\"a", "b\"", "y"}));
  // A quote that is never closed protects everything up to the end of the text.
  EXPECT_EQ(rozbijTekstQ("\"unclosed,a", ",", "", ""), (Pieces{"\"unclosed,a"}));
}

TEST(Split, OneCharacterSplittersFollowTheSameRules) {
  EXPECT_EQ(SplitTextToArray("1,,3,", ","), (Pieces{"1", "", "3"}));
  // The separator has to be one character; a longer one never matches, so the text stays whole.
  EXPECT_EQ(SplitTextToArray("a::b", "::"), (Pieces{"a::b"}));
  EXPECT_EQ(SplitTextToArray("", ","), Pieces{});
  EXPECT_EQ(ToPieces(*SplitTextToList("a#b", "#")), (Pieces{"a", "b"}));
  // Only the line feed splits, so text with Windows line ends keeps its carriage returns.
  EXPECT_EQ(ToPieces(*splitString("a\r\nb\r\n")), (Pieces{"a\r", "b\r"}));
  EXPECT_EQ(ToPieces(*splitStringSpaces(" a  b ")), (Pieces{"", "a", "", "b"}));
  EXPECT_EQ(SplitStringToArray("a b"), (Pieces{"a", "b"}));
  EXPECT_EQ(ToPieces(*CreateSimpleTokensList("a b\nc\n")), (Pieces{"a", "b", "c"}));
}

TEST(Split, JoiningAndFiltering) {
  TStringList list;
  EXPECT_EQ(GetStringLineFromList(list, ", "), String());
  list.AddLast(std::make_shared<String>("a"));
  EXPECT_EQ(GetStringLineFromList(list, ", "), String("a"));
  list.AddLast(std::make_shared<String>("b"));
  list.AddLast(std::make_shared<String>("c"));
  EXPECT_EQ(GetStringLineFromList(list, ", "), String("a, b, c"));
  EXPECT_EQ(usunCytat("say \"hi\""), String("say hi"));
  // A piece of blanks and tabs counts as empty and goes, but the pieces that stay are not trimmed.
  EXPECT_EQ(usunPuste({"a", " \t", "", " b "}), (Pieces{"a", " b "}));
}

TEST(Keywords, ReadTruthAndBlendNames) {
  // Numbers pass through as they are, so 7 stays 7 and hexadecimal $10 gives 16. The words must
  // match completely except for case: a blank in front of TRUE is enough to give 0.
  const std::vector<std::pair<const char*, int>> bools = {{"0", 0},    {"1", 1},     {"true", 1},
                                                          {"TrUe", 1}, {"FALSE", 0}, {"7", 7},
                                                          {"yes", 0},  {" TRUE", 0}, {"$10", 16}};
  for (const auto& [text, value] : bools) EXPECT_EQ(ReadBoolString(text), value) << text;
  // A blend can be given by name in any case or by its number; an unknown name falls back to 0.
  const std::vector<std::pair<const char*, int>> blends = {
      {"maskblend", 1},  {"SolidBlend", 2}, {"ALPHABLEND", 3}, {"lightblend", 4},
      {"SHADEBLEND", 5}, {"3", 3},          {"other", 0}};
  for (const auto& [text, value] : blends) EXPECT_EQ(ReadBlendString(text), value) << text;
}

TEST(Markers, TheDataFolderReplacesItsMarker) {
  const String before = bDir;
  bDir = "_Game/";
  EXPECT_EQ(ReplaceURLStuff("[BDIR]gfx/a.png|[BDIR]b"), String("_Game/gfx/a.png|_Game/b"));
  EXPECT_EQ(ReplaceURLStuff("[bdir]x[LANG]"), String("[bdir]x[LANG]"));
  // Here the language marker becomes the data folder too, while ReplaceURLStuff leaves it alone.
  // Both match markers in upper case only.
  EXPECT_EQ(ConvertPath("[BDIR]a/[LANG]b[lang]"), String("_Game/a/_Game/b[lang]"));
  bDir = before;
}

TEST(NumberTests, ClassifyTexts) {
  struct Case {
    const char* text;
    int isFloat;
    int isInt;
    int whole;
  };
  // After the text come the results for isStringFloat, isStringInt and jestCalkowita. A float
  // needs exactly one point, so "42" is none, and "-" or " 1" passes the second test but not the
  // stricter third. Empty text passes both integer tests, so callers must rule it out themselves.
  const std::vector<Case> cases = {{"", 0, 1, 1},    {"-", 0, 1, 0},     {"1.", 1, 0, 0},
                                   {".5", 1, 0, 0},  {".", 1, 0, 0},     {"-1.5", 1, 0, 0},
                                   {"1e5", 0, 0, 0}, {" 1", 0, 1, 0},    {"1-", 0, 0, 0},
                                   {"+1", 0, 0, 0},  {"1.2.3", 0, 0, 0}, {"42", 0, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(isStringFloat(c.text), c.isFloat) << c.text;
    EXPECT_EQ(isStringInt(c.text), c.isInt) << c.text;
    EXPECT_EQ(jestCalkowita(c.text), c.whole) << c.text;
  }
  EXPECT_EQ(GetStringConvert("1.5"), 1);
  EXPECT_EQ(GetStringConvert("12"), 0);
  EXPECT_EQ(GetStringConvert("True"), 0);
  // The blank in front decides: the same word without it gives 0.
  EXPECT_EQ(GetStringConvert(" True"), 2);
  EXPECT_EQ(isASCIIInt('-'), 1);
  EXPECT_EQ(isASCIIInt('.'), 0);
  EXPECT_EQ(isASCIIFloat('.'), 1);
  EXPECT_EQ(isASCIIFloat('e'), 0);
}

TEST(Formatting, CutFloatStringTruncatesToItsDigits) {
  // Digits are cut, not rounded, as -1.25 shows with -1.2. Further rows guard the zero right after
  // the point in 7.05, the padding of 2.00 and the minus sign of -0.5, whose whole part is 0.
  const std::vector<std::tuple<float, int, const char*>> cases = {
      {3.14159f, 2, "3.14"}, {12.5f, 1, "12.5"}, {7.05f, 2, "7.05"}, {2.0f, 2, "2.00"},
      {-1.25f, 1, "-1.2"},   {-0.5f, 1, "-0.5"}, {0.0f, 1, "0.0"}};
  for (const auto& [value, digits, text] : cases) {
    EXPECT_EQ(CutFloatString(value, digits), String(text)) << text;
  }
  // The first letter takes two bytes in UTF-8, so this works only if letters are handled as
  // characters and not as bytes.
  EXPECT_EQ(UpperFirst("élan vital"), String("Élan vital"));
  EXPECT_EQ(UpperFirst(""), String());
}
