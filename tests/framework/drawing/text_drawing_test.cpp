/*
 * Checks styled and wrapped text through the text calls that reach a recording back end. Both
 * suite names are aliases of one fixture, so each test starts from a reset drawing state and an
 * empty record. A test sets the state, draws, and then picks out the recorded text calls by kind;
 * Forget empties the record between two draws so that indices start at zero again.
 */
#include <gtest/gtest.h>

#include "framework/drawing/recorded_drawing.h"
#include "framework/text/formated_text.h"
#include "framework/text/text_class.h"
#include "platform/graphics/font.h"

using TextStyles = RecordedDrawing;
using FormatedText = RecordedDrawing;

TEST_F(TextStyles, LayersShadowOutlineAndBodyAndGiveBackColourAndAlpha) {
  SetAlpha(0.8f);
  SetColor(10, 20, 30);
  SetBlend(Blend::Light);
  // The second argument is the body colour, the third the outline colour, and the fourth the
  // shadow with its offset (2, 2) and alpha 0.5.
  const auto style =
      CreateTExtClass(nullptr, CreateRGB(255, 255, 255, 0.5f, 1), CreateRGB(0, 0, 0, 0.25f, 1),
                      CreateDim(2, 2, 0.5f, 0, 0, 0, 0, 0, 0));
  SetTextClass(style);
  DrawTextClass("Hi", 100, 50);
  const auto texts = Calls(TDrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 6u);
  // The order matters as much as the places: the shadow lies lowest at (100 + 2, 50 + 2), four
  // outline copies follow one pixel off along the diagonals, and the body is drawn last, over
  // them.
  const std::vector<std::pair<float, float>> at = {{102, 52}, {99, 49},  {101, 49},
                                                   {99, 51},  {101, 51}, {100, 50}};
  for (std::size_t i = 0; i < at.size(); ++i) {
    EXPECT_EQ(texts[i].x, at[i].first) << i;
    EXPECT_EQ(texts[i].y, at[i].second) << i;
  }
  // Each layer's alpha is multiplied by the current 0.8: the shadow and the body get 0.8 × 0.5 =
  // 0.4, the outline 0.8 × 0.25 = 0.2.
  EXPECT_FLOAT_EQ(texts[0].state.alpha, 0.4f);
  EXPECT_EQ(texts[0].state.red, 0);
  EXPECT_EQ(texts[0].state.blend, Blend::Alpha);
  EXPECT_FLOAT_EQ(texts[1].state.alpha, 0.2f);
  EXPECT_FLOAT_EQ(texts[5].state.alpha, 0.4f);
  EXPECT_EQ(texts[5].state.red, 255);
  int red = 0, green = 0, blue = 0;
  GetColor(red, green, blue);
  EXPECT_EQ(red, 10);
  EXPECT_EQ(blue, 30);
  EXPECT_FLOAT_EQ(GetAlpha(), 0.8f);
  // The blend is not given back as the colour and alpha are: a style with layers leaves Alpha,
  // while the body-only style in the next test leaves Light as it was.
  EXPECT_EQ(GetBlend(), Blend::Alpha);
}

TEST_F(TextStyles, BodyOnlyEmptyAndNullStyles) {
  SetBlend(Blend::Light);
  SetTextClass(std::make_shared<TTextClass>());
  DrawTextClass("a", 0, 0);
  auto texts = Calls(TDrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].state.green, 255);
  EXPECT_EQ(GetBlend(), Blend::Light);
  Forget();
  // An element of a new array has nothing to draw, unlike a default-made style, which draws a
  // white body.
  SetTextClass(CreateTextClassArray(2)[1]);
  DrawTextClass("a", 0, 0);
  EXPECT_TRUE(Calls(TDrawCall::Kind::Text).empty());
  SetTextClass(nullptr);
  SetColor(1, 2, 3);
  DrawTextClass("plain", 5, 6);
  texts = Calls(TDrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].state.red, 1);
  EXPECT_EQ(TextClassWidth("plain"), TextWidth("plain"));
  EXPECT_GT(TextClassHeight("x"), 0);
}

TEST_F(TextStyles, CopiesOwnTheirColours) {
  const auto style = CreateTExtClass(nullptr, CreateRGB(1, 2, 3, 1, 1), nullptr, nullptr);
  const auto copy = style->Copy();
  // The copy holds a colour object of its own; a shared one would turn the original's 1 into 99.
  copy->Color->r = 99;
  EXPECT_EQ(style->Color->r, 1);
  EXPECT_FALSE(copy->Outline);
  EXPECT_EQ(copy->Font, style->Font);
  const auto noBody = CreateTExtClass(nullptr, nullptr, nullptr, nullptr)->Copy();
  EXPECT_EQ(noBody->Color->r, 255);
}

TEST_F(FormatedText, BreaksGreedilyAtTheWidth) {
  SetImageFont(nullptr);
  const int fits = TextWidth("aa bb");
  // A line that fills the width exactly still fits, so the limit is inclusive; one pixel less,
  // below, puts every word on its own line. The last argument is added to the height of each line.
  const auto two = CreateFormatedText("aa bb cc", nullptr, fits, 4);
  EXPECT_EQ(two->texts, (std::vector<String>{"aa bb", "cc"}));
  EXPECT_EQ(two->OneHeight, TextHeight("x") + 4);
  EXPECT_EQ(two->Height, 2 * two->OneHeight);
  EXPECT_EQ(two->Width, fits);
  const auto three = CreateFormatedText("aa bb cc", nullptr, fits - 1, 0);
  EXPECT_EQ(three->texts, (std::vector<String>{"aa", "bb", "cc"}));
  // A word wider than the limit is neither cut nor dropped but takes a whole line.
  const auto wide = CreateFormatedText("enormousword a", nullptr, 1, 0);
  EXPECT_EQ(wide->texts, (std::vector<String>{"enormousword", "a"}));
  const auto spaces = CreateFormatedText("a  b", nullptr, 1000, 0);
  EXPECT_EQ(spaces->texts, (std::vector<String>{"a  b"}));
  const auto empty = CreateFormatedText("", nullptr, 100, 0);
  EXPECT_EQ(empty->texts, (std::vector<String>{""}));
  // Both of these texts hold one empty line, yet only the truly empty text has no height; a single
  // blank counts as one full line.
  EXPECT_EQ(empty->Height, 0);
  const auto blank = CreateFormatedText(" ", nullptr, 100, 0);
  EXPECT_EQ(blank->texts, (std::vector<String>{""}));
  EXPECT_EQ(blank->Height, blank->OneHeight);
}

TEST_F(FormatedText, DrawsLinesAlignedInTheBox) {
  const auto text = CreateFormatedText("ab cdef", nullptr, 1, 2);
  // The wrapping width of 1 put each word on its own line. An odd box width then shows the
  // rounding: the styled drawing centres on 50.5, the plain Draw below on 50.
  text->Width = 101;
  const int second = TextWidth("cdef");
  text->DrawWithTextClass(10, 20, std::make_shared<TTextClass>(), 1);
  auto texts = Calls(TDrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].x, 10 + 50.5f - static_cast<float>(second / 2));
  EXPECT_EQ(texts[1].y, 20 + text->OneHeight);
  Forget();
  text->DrawWithTextClass(10, 20, std::make_shared<TTextClass>(), 2);
  EXPECT_EQ(Calls(TDrawCall::Kind::Text)[1].x, 10 + 101 - second);
  Forget();
  text->DrawWithTextClass(10, 20, std::make_shared<TTextClass>(), 3);
  EXPECT_TRUE(Calls(TDrawCall::Kind::Text).empty());
  text->Draw(10, 20, 1);
  EXPECT_EQ(Calls(TDrawCall::Kind::Text)[1].x, 10 + 50 - second / 2);
  Forget();
  text->DrawOutLined(10, 20, 200, 100, 50);
  texts = Calls(TDrawCall::Kind::Text);
  // Two lines take four outline copies and one body each. The eight outline calls come before both
  // bodies, so no outline covers a neighbouring line's body.
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[0].x, 9);
  EXPECT_EQ(texts[0].state.red, 0);
  EXPECT_EQ(texts[8].x, 10);
  EXPECT_EQ(texts[8].y, 20);
  EXPECT_EQ(texts[9].state.red, 200);
  EXPECT_EQ(text->pomY, 20);
}
