/*
 * Checks how texts are cut, wrapped, aligned and marked up, using the recorded drawing calls.
 * Expected widths and heights come from TextWidth and TextHeight at run time, so the checks hold
 * for whatever font is in use. Forget drops the calls recorded so far, which lets a test index the
 * next ones from 0.
 */
#include <gtest/gtest.h>

#include "framework/drawing/recorded_drawing.h"
#include "framework/text/aligned_text.h"
#include "framework/text/text_box.h"
#include "framework/text/text_markers.h"
#include "platform/graphics/font.h"

using AlignedText = RecordedDrawing;
using TextBox = RecordedDrawing;

TEST(TextMarkers, PullOutAndRemoveRegionsByQuoteMode) {
  struct Case {
    const char* text;
    int quoteMode;
    std::vector<String> regions;
    const char* rest;
  };
  const Case cases[] = {
      {"a{b}c{d}", 0, {"b", "d"}, "ac"},   {"a{}b", 0, {""}, "ab"},
      {"a{b}c{unclosed", 0, {"b"}, "ac"},  {"x\"{y}\"{z}", 1, {"z"}, "xy"},
      {"x\"{y}\"{z}", 0, {"y", "z"}, "x"}, {"a{b}c", 2, {}, "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wyciagnijZnaczniki(c.text, "{", "}", c.quoteMode), c.regions) << c.text;
    EXPECT_EQ(usunZnaczniki(c.text, "{", "}", c.quoteMode), String(c.rest)) << c.text;
  }
  // Marks and quotes never reach the results, longer marks never match, and equal marks open a
  // region that never closes.
  EXPECT_EQ(usunZnaczniki("a{b}", "{{", "}", 0), String("a{b"));
  // The second bar is taken as another opening mark, so everything after "a" belongs to an
  // unclosed region and is dropped.
  EXPECT_EQ(usunZnaczniki("a|b|c", "|", "|", 0), String("a"));
}

TEST_F(AlignedText, ShortenedTextsFitAndTextsThatFitStayWhole) {
  const String text = "Velmora harbour";
  const int whole = TextWidth(text);
  EXPECT_EQ(cutText(text, whole), text);
  // One pixel less than the whole width is the tightest case that must shorten the text.
  const String cut = cutText(text, whole - 1);
  EXPECT_TRUE(cut.EndsWith(".."));
  EXPECT_LE(TextWidth(cut), whole - 1);
  // The longest head: one more character would not fit.
  const String head = cut.Left(cut.Length() - 2);
  EXPECT_GT(TextWidth(text.Left(head.Length() + 1) + ".."), whole - 1);
  // When not even the two dots fit, the result is empty rather than too wide.
  EXPECT_EQ(cutText(text, TextWidth("..") - 1), String(""));

  EXPECT_EQ(drawCutText(text, 5, 6, whole), text);
  auto drawn = Calls(TDrawCall::Kind::Text);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, text);
  // drawCutText keeps the end of the text and puts the dots in front, the reverse of cutText.
  const String tail = drawCutText(text, 5, 6, whole / 2);
  EXPECT_TRUE(tail.StartsWith(".."));
  EXPECT_TRUE(text.EndsWith(tail.Mid(2)));
  EXPECT_LE(TextWidth(tail), whole / 2);
  // The tail has two dots and Length() - 2 letters, so Right(Length() - 1) takes one letter more,
  // which must no longer fit.
  EXPECT_GT(TextWidth(".." + text.Right(tail.Length() - 1)), whole / 2);
  EXPECT_EQ(drawCutText(text, 0, 0, 1), String(""));
}

TEST_F(AlignedText, WrapsIntoAlignedLinesOfOneLineHeight) {
  const int h = TextHeight("A") + 3;
  // Exactly the width of "aa bb", so that "cc" is forced onto a second line.
  const float width = static_cast<float>(TextWidth("aa bb"));
  // An empty text still takes up one line, its height being the letter height plus the gap of 3.
  EXPECT_EQ(drawSpecText("", 0, 0, width, "LEFT", nullptr, 3), h);
  EXPECT_EQ(countSpecText("aa bb cc", 0, 0, width, "", nullptr, 3), 2.f * h);
  Forget();
  EXPECT_EQ(drawSpecText("aa bb cc", 10, 20, width, " right ", nullptr, 3), 2 * h);
  auto texts = Calls(TDrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, String("aa bb"));
  EXPECT_EQ(texts[0].x, 10);
  EXPECT_EQ(texts[1].text, String("cc"));
  // The right-hand line ends at 10 + width; the first line fills the width and therefore starts at
  // 10. The alignment name is accepted in lower case and with spaces round it.
  EXPECT_EQ(texts[1].x, 10 + width - static_cast<float>(TextWidth("cc")));
  EXPECT_EQ(texts[1].y, 20 + h);

  // A first word wider than the width finishes an empty line first.
  EXPECT_EQ(countSpecText("enormousword", 0, 0, 10, "LEFT", nullptr, 0), 2.f * TextHeight("A"));

  Forget();
  // The extra 40 pixels are what justifying has to share out between the words.
  const float wide = static_cast<float>(TextWidth("a b c")) + 40;
  drawSpecText("a b c dddddddddddddd", 0, 0, wide, "justify", nullptr, 0);
  texts = Calls(TDrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].x, 0);
  // The last word of the full line touches the right edge, with 1 pixel allowed for rounding. The
  // final line is not stretched and starts at 0, and the letters keep their scale.
  EXPECT_NEAR(texts[2].x + static_cast<float>(TextWidth("c")), wide, 1);
  EXPECT_EQ(texts[3].text, String("dddddddddddddd"));
  EXPECT_EQ(texts[3].x, 0);
  EXPECT_EQ(texts[0].state.scaleX, 1);
}

TEST_F(AlignedText, StrikeLinesRunThroughTheMiddleOfEachLine) {
  const int h = TextHeight("A") + 4;
  const float width = static_cast<float>(TextWidth("aa bb"));
  EXPECT_EQ(drawSpecTextCrossedPer("aa bb cc dd ee", 10, 100, width, 0.5f, "LEFT", nullptr, 4),
            3 * h);
  const auto lines = Calls(TDrawCall::Kind::Line);
  ASSERT_EQ(lines.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    // h / 2 is a whole-number division, as in the expected position of each strike; line n starts
    // h * n below 100.
    EXPECT_EQ(lines[n].y, 100 + h * n + h / 2) << n;
    EXPECT_EQ(lines[n].x, 10) << n;
  }
  Forget();
  drawSpecTextCrossed("aa bb", 0, 0, width, "RIGHT", nullptr, 0);
  EXPECT_TRUE(Calls(TDrawCall::Kind::Line).empty());
}

TEST_F(TextBox, WrapsWordsAndCentresTheBlockOnThePoint) {
  const float space = static_cast<float>(TextWidth(" "));
  const float one = static_cast<float>(TextWidth("one"));
  // Measured with its leading space, this is the exact width at which both words still share a
  // line; one pixel less must wrap.
  const float fits = one + static_cast<float>(TextWidth(" two"));
  EXPECT_EQ(CreateTextBox("one two", nullptr, fits)->lines->Count(), 1);
  const auto box = CreateTextBox("one two", nullptr, fits - 1);
  ASSERT_EQ(box->lines->Count(), 2);
  EXPECT_EQ(box->height, 2 * box->standardHeight);

  const auto gap = CreateTextBox("a  b", nullptr, 1000);
  const auto& line = *gap->lines->begin();
  // Two spaces in a row leave an empty word between them, so there are three words and two spaces
  // in the width.
  EXPECT_EQ(line->words.Count(), 3);
  EXPECT_EQ(line->width, TextWidth("a") + TextWidth("b") + 2 * space);

  box->Draw(100, 100, 2);
  EXPECT_EQ(box->BaseX, 100 - box->width / 2);
  EXPECT_EQ(box->baseY, 100 - box->height / 2);
  const auto texts = Calls(TDrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].y, static_cast<int>(box->baseY + box->standardHeight));
  Forget();
  box->Draw(300, 300, 3);
  box->Draw(300, 300, 7);
  EXPECT_TRUE(Calls(TDrawCall::Kind::Text).empty());
  // The position is worked out even when no text is drawn, so callers can read it after such a
  // call.
  EXPECT_EQ(box->baseY, 300 - box->height / 2);
}

TEST_F(TextBox, CodedWordsLoseOnlyTheirPrefix) {
  const auto box = CreateTextBox("\\3red \\x plain", nullptr, 1000);
  std::vector<std::pair<String, int>> words;
  for (const auto& word : (*box->lines->begin())->words) words.push_back({word->t, word->c});
  // "\3" gives the word its code 3 and is removed. "\x" holds no digit, so the word stays as
  // written, with code 0.
  EXPECT_EQ(words, (std::vector<std::pair<String, int>>{{"red", 3}, {"\\x", 0}, {"plain", 0}}));
}

TEST_F(TextBox, FontLookTakesTheFirstFontThatFits) {
  EXPECT_EQ(CreateTextBox_FontLook("a b", {}, 100, 100), nullptr);
  const auto box = CreateTextBox("a b c d e f", nullptr, 10);
  // Both fonts are null, as in the plain CreateTextBox call above, so its height is the exact
  // limit that must still fit.
  const std::vector<TImageFontPtr> fonts = {nullptr, nullptr};
  EXPECT_EQ(CreateTextBox_FontLook("a b c d e f", fonts, 10, box->height)->height, box->height);
  // When no font fits, a box is still returned, taller than asked; only an empty font list gives
  // null.
  EXPECT_GT(CreateTextBox_FontLook("a b c d e f", fonts, 10, 1)->height, 1);
}
