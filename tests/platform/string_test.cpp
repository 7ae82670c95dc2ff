/*
 * Checks String, which holds its text as UTF-16 units, from its conversions to and from UTF-8 and
 * Latin-1 through slicing, searching, case changes and trimming to the reading and writing of
 * numbers. The tests share no state, and several run a table of cases through one call. For odd
 * input they expect a defined result instead of an exception: slices are clamped, broken bytes
 * become replacement characters, and unreadable numbers give zero.
 */
#include "platform/core/string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

TEST(String, Utf8LiteralsBecomeUtf16UnitsAndBack) {
  const String text = "Zoë €𝄞";
  // ë and € are one unit each, the clef is a surrogate pair.
  EXPECT_EQ(text.Length(), 7);
  // Positions count units, not characters: the clef takes 5 and 6, and 0xD834 is its first half.
  EXPECT_EQ(text.At(2), u'ë');
  EXPECT_EQ(text.At(4), u'€');
  EXPECT_EQ(text.At(5), 0xD834);
  EXPECT_EQ(text.ToUtf8(), "Zoë €𝄞");
  EXPECT_EQ(String(u"Zoë €𝄞"), text);
}

TEST(String, MalformedUtf8BecomesReplacementCharacters) {
  // A lone continuation byte, a truncated sequence at the end, and an overlong slash.
  const String text(
      std::string_view("a\x80"
                       "b\xC0\xAF"
                       "c\xE2\x82"));
  // Each bad byte gives a replacement character of its own: two for the overlong slash and two for
  // the truncated sequence.
  EXPECT_EQ(text, String(u"a\uFFFDb\uFFFD\uFFFDc\uFFFD\uFFFD"));
  // A lone surrogate cannot be written as UTF-8.
  EXPECT_EQ(String(std::u16string(1, char16_t(0xD800))).ToUtf8(), "\xEF\xBF\xBD");
}

TEST(String, Latin1KeepsOneBytePerCharacter) {
  const String text = String::FromLatin1("caf\xE9");
  EXPECT_EQ(text, String("café"));
  EXPECT_TRUE(text.IsLatin1());
  EXPECT_EQ(text.ToLatin1(), "caf\xE9");
  EXPECT_FALSE(String("€").IsLatin1());
  // A character beyond Latin-1 is written as a question mark.
  EXPECT_EQ(String("a€").ToLatin1(), "a?");
}

TEST(String, SlicesClampToTheText) {
  const String text = "abcdef";
  struct Case {
    int start, count;
    const char* expected;
  };
  // A negative start uses up part of the count: from -2, a count of 4 reaches up to index 1 and
  // leaves "ab". A negative count means everything to the end.
  for (const Case& c :
       {Case{1, 3, "bcd"}, Case{4, 10, "ef"}, Case{-2, 4, "ab"}, Case{6, 1, ""}, Case{10, 2, ""},
        Case{2, -1, "cdef"}, Case{-5, -1, "abcdef"}, Case{0, 0, ""}}) {
    EXPECT_EQ(text.Mid(c.start, c.count), String(c.expected)) << c.start << "," << c.count;
  }
  EXPECT_EQ(text.Left(2), String("ab"));
  EXPECT_EQ(text.Left(-1), String(""));
  EXPECT_EQ(text.Left(99), text);
  EXPECT_EQ(text.Right(2), String("ef"));
  EXPECT_EQ(text.Right(99), text);
  EXPECT_EQ(text.Right(-3), String(""));
  // Reading outside the text gives 0, before the start as well as at index 6, one past the last of
  // six units.
  EXPECT_EQ(text.At(-1), 0);
  EXPECT_EQ(text[6], 0);
}

TEST(String, SearchAndReplace) {
  const String path = "[BDIR]gfx/[BDIR]x";
  EXPECT_EQ(path.Find("[BDIR]"), 0);
  EXPECT_EQ(path.Find("[BDIR]", 1), 10);
  EXPECT_EQ(path.Find("[bdir]"), String::kNotFound);
  EXPECT_EQ(path.Find("x", 99), String::kNotFound);
  EXPECT_EQ(path.FindLast("[BDIR]"), 10);
  // The second match starts at 10, after the limit of 9, so the search falls back to the one at 0.
  EXPECT_EQ(path.FindLast("[BDIR]", 9), 0);
  EXPECT_EQ(path.Replace("[BDIR]", "_Game/"), String("_Game/gfx/_Game/x"));
  // Matches are taken from the left and do not overlap: the first two letters become b and the
  // third is left over. An empty pattern changes nothing.
  EXPECT_EQ(String("aaa").Replace("aa", "b"), String("ba"));
  EXPECT_EQ(String("abc").Replace("", "x"), String("abc"));
  EXPECT_TRUE(path.StartsWith("[BDIR]g"));
  EXPECT_TRUE(path.EndsWith("]x"));
  EXPECT_TRUE(path.Contains("gfx"));
  EXPECT_FALSE(String("ab").StartsWith("abc"));
}

TEST(String, CaseChangesCoverLettersBeyondAscii) {
  // A letter whose counterpart takes two units (the sharp s, the dotted capital I) stays.
  EXPECT_EQ(String("Łódź straße ÿ ω ж").Upper(), String("ŁÓDŹ STRAßE Ÿ Ω Ж"));
  // Each letter is lowered without regard to its place in the word, so a sigma at the end becomes
  // the ordinary small one, not the final form.
  EXPECT_EQ(String("ÀÉÎ ΣΑΣ ДОМ İ").Lower(), String("àéî σασ дом İ"));
  EXPECT_EQ(Upper("MapScreen"), String("MAPSCREEN"));
  EXPECT_EQ(String("1-2_[x]").Upper(), String("1-2_[X]"));
  EXPECT_TRUE(String("gfx/Font.TTF").EqualsIgnoreCase("GFX/font.ttf"));
  EXPECT_TRUE(String("zażółć").EqualsIgnoreCase("ZAŻÓŁĆ"));
  EXPECT_FALSE(String("ab").EqualsIgnoreCase("abc"));
}

TEST(String, TrimRemovesEveryCodeUpTo32) {
  EXPECT_EQ(String(u"\t\r\n \x01 key \x1F\r\n").Trim(), String("key"));
  EXPECT_EQ(Trim(" a b "), String("a b"));
  EXPECT_EQ(String(" \t ").Trim(), String(""));
  EXPECT_EQ(String(u"\u00A0x").Trim(), String(u"\u00A0x"));  // no-break space is 160
}

TEST(String, IntegersParseWithoutThrowing) {
  struct Case {
    const char* text;
    int expected;
  };
  // A dollar sign marks hexadecimal and a percent sign binary, after any sign. Reading stops at
  // the first character that does not fit, so "%102" is binary 10, which is 2. Decimal numbers
  // stop at the int limits, whereas eight hex digits fill all 32 bits and $FFFFFFFF comes out as
  // -1.
  for (const Case& c :
       {Case{"42", 42}, Case{"  -17abc", -17}, Case{"+8", 8}, Case{"\t\n5", 5}, Case{"", 0},
        Case{"abc", 0}, Case{"-", 0}, Case{"1.9", 1}, Case{"$ff", 255}, Case{"-$10", -16},
        Case{"$FFFFFFFF", -1}, Case{"%101", 5}, Case{"%102", 2}, Case{"$", 0}, Case{"--3", 0},
        Case{"99999999999", std::numeric_limits<int>::max()},
        Case{"-99999999999", std::numeric_limits<int>::min()}, Case{"12€", 12}}) {
    EXPECT_EQ(String(c.text).ToInt(), c.expected) << c.text;
  }
}

TEST(String, FloatsParseLikeAtofInAnyLocale) {
  struct Case {
    const char* text;
    float expected;
  };
  // The decimal separator is a point in every locale, so "1,5" ends at the comma and gives 1.
  for (const Case& c :
       {Case{"1.5", 1.5f}, Case{"  -0.25xyz", -0.25f}, Case{"+2", 2.0f}, Case{".5", 0.5f},
        Case{"1.", 1.0f}, Case{"1e3", 1000.0f}, Case{"2.5E-1", 0.25f}, Case{"", 0.0f},
        Case{"x1", 0.0f}, Case{"-", 0.0f}, Case{"1,5", 1.0f}, Case{"--1", 0.0f},
        Case{"1e-400", 0.0f}, Case{"0.1", 0.1f}}) {
    EXPECT_EQ(String(c.text).ToFloat(), c.expected) << c.text;
  }
  EXPECT_TRUE(std::isinf(String("1e400").ToFloat()));
  EXPECT_TRUE(std::isinf(String("1e39").ToFloat()));  // fits a double, not a float
  EXPECT_LT(String("-inf").ToFloat(), 0.0f);
  EXPECT_TRUE(std::isnan(String("nan").ToFloat()));
}

TEST(String, NumbersFormatLocaleFree) {
  EXPECT_EQ(String::FromFloat(1.0f), String("1.00000000"));
  EXPECT_EQ(String::FromFloat(0.1f), String("0.100000001"));
  EXPECT_EQ(String::FromFloat(-2.5f), String("-2.50000000"));
  EXPECT_EQ(String::FromFloat(1e10f), String("1.00000000e+10"));
  EXPECT_EQ(String::FromFloat(0.0f), String("0.00000000"));
  EXPECT_EQ(String::FromInt(-123), String("-123"));
  EXPECT_EQ(String::FromCode(0x1D11E), String("𝄞"));
  EXPECT_EQ(String::FromCode(65), String("A"));
  // A float written and read again is the same float.
  for (float v : {0.1f, 3.14159274f, -1234.5678f, 1e-20f}) {
    // Nine significant digits are enough to tell any two floats apart, so this comparison can be
    // exact.
    EXPECT_EQ(String::FromFloat(v).ToFloat(), v);
  }
}

TEST(String, ConcatenatesAndOrders) {
  String text = "gfx/";
  text += "font";
  text += u'.';
  EXPECT_EQ(text + "ttf", String("gfx/font.ttf"));
  EXPECT_EQ("[" + text + "]", String("[gfx/font.]"));
  EXPECT_TRUE(String("a") < String("b"));
  EXPECT_TRUE(text == "gfx/font.");
  // Equal strings must hash alike, whichever kind of literal they were built from.
  EXPECT_EQ(std::hash<String>{}(String("x")), std::hash<String>{}(String(u"x")));
}

TEST(String, FloatsAreWrittenAsNineSignificantDigitsLikeC) {
  // The point stays even when no digit follows it, as in "100000000.". 1e9 would need ten digits
  // before the point and so switches to an exponent. So does 0.0001f, because the nearest float
  // lies just below a ten-thousandth.
  const std::vector<std::pair<float, const char*>> cases = {
      {0, "0.00000000"},        {1, "1.00000000"},           {0.5f, "0.500000000"},
      {60, "60.0000000"},       {100, "100.000000"},         {0.1f, "0.100000001"},
      {-2.5f, "-2.50000000"},   {1e8f, "100000000."},        {-123456792, "-123456792."},
      {1e9f, "1.00000000e+09"}, {0.0001f, "9.99999975e-05"}, {1e-5f, "9.99999975e-06"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(String::FromFloat(value), String(text)) << text;
}
