/*
 * Checks the table of text styles that BuildTextStyles fills and the font cache beneath it. Styles
 * are shared objects holding a font, a colour and optional outline and shadow, and styles with the
 * same font path and size point to the same cached font. The cache, TMyFont::listaFontow, is
 * global and also remembers failed loads, so the fixture empties it around each test and sets bDir
 * before any font is asked for.
 */
#include "app/text/text_styles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/text/font_cache.h"
#include "framework/core/data_folder.h"
#include "support/temp_folder.h"

namespace {

// The data folder holds the game's second font only; "gfx/font.ttf" is missing.
class TextStyles : public ::testing::Test {
 protected:
  void SetUp() override {
    font2 = "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf";
    std::filesystem::create_directories(data.Root() / "gfx");
    // The tests need this font installed on the system: copy_file throws when the source is
    // absent, and the test then fails in SetUp.
    std::filesystem::copy_file(font2, data.Root() / "gfx/font2.ttf");
    bDir = data.Prefix();
    TMyFont::listaFontow.Clear();
  }
  void TearDown() override {
    TMyFont::listaFontow.Clear();
    bDir = String();
  }
  TempFolder data;
  std::string font2;
};

TEST_F(TextStyles, AreBuiltInTableOrderWithEachFontLoadedOnce) {
  BuildTextStyles();
  // One entry stands for each distinct pair of path and size, and a font that failed to load has
  // an entry too.
  EXPECT_EQ(TMyFont::listaFontow.Count(), 13);
  const auto first = TMyFont::listaFontow.First();
  EXPECT_EQ(first->url, bDir + "gfx/font2.ttf");
  EXPECT_EQ(first->size, 20);
  // Nine styles at 24 pixels of the second font share one font.
  ASSERT_TRUE(TextBuyWindowYellow->Font);
  for (const auto& style :
       {TextBuyWindowRed, TextCredits, TextSummary, TextPlayerPanel, TextMenuButtonNormal,
        TextMenuButtonOver, TextMenuButtonPressed, TextMenuButtonInactive}) {
    // Compares pointers, so a second load of an identical font would fail here.
    EXPECT_EQ(style->Font, TextBuyWindowYellow->Font);
  }
  EXPECT_NE(TextProfiles->Font, TextBuyWindowYellow->Font);
}

TEST_F(TextStyles, HoldTheirColoursOutlinesAndShadows) {
  BuildTextStyles();
  EXPECT_EQ(TextProfileListOver->Color->g, 200);
  EXPECT_EQ(TextProfileListOver->Color->b, 100);
  EXPECT_EQ(TextProfileListOver->Color->a, 1.0f);
  EXPECT_FALSE(TextProfileListOver->Outline);
  EXPECT_FALSE(TextProfileListOver->Shadow);
  ASSERT_TRUE(TextCreditsTitle->Outline);
  EXPECT_EQ(TextCreditsTitle->Outline->r, 0);
  ASSERT_TRUE(TextSummary->Shadow);
  EXPECT_EQ(TextSummary->Shadow->x, 2);
  EXPECT_EQ(TextSummary->Shadow->y, 2);
  EXPECT_EQ(TextSummary->Shadow->w, 0.25f);
  EXPECT_EQ(TextTalk->Color->r, 0);
}

TEST_F(TextStyles, TheButtonArraysHoldTheVeryStyles) {
  BuildTextStyles();
  // Pointers again: the arrays must hold the styles themselves, so that a change made to a style
  // shows through both.
  EXPECT_EQ(TextButtonClasses[0], TextButtonNormal);
  EXPECT_EQ(TextButtonClasses[3], TextButtonInactive);
  EXPECT_EQ(TextMenuButtonClasses[2], TextMenuButtonPressed);
}

TEST_F(TextStyles, AMissingFontLeavesTheBuiltInFont) {
  BuildTextStyles();
  // A missing font file leaves Font null but the style itself is still built, colour included.
  EXPECT_FALSE(TextStory->Font);
  EXPECT_FALSE(TextChapterTitle->Font);
  EXPECT_TRUE(TextStory->Color);
}

TEST_F(TextStyles, TheCacheKeysOnPathIgnoringCaseAndOnSize) {
  const auto font = LoadAppFont(bDir + "gfx/font2.ttf", 32);
  ASSERT_TRUE(font);
  // The path differs only in case, so this finds the entry made above and adds none.
  EXPECT_EQ(myLoadImageFont(bDir + "GFX/Font2.TTF", 32), font);
  EXPECT_NE(myLoadImageFont(bDir + "gfx/font2.ttf", 26), font);
  EXPECT_EQ(TMyFont::listaFontow.Count(), 2);
  EXPECT_FALSE(myLoadImageFont(bDir + "gfx/font2.ttf ", 32));  // a trailing blank differs
  EXPECT_FALSE(myLoadImageFont(bDir + "gfx/none.ttf", 32));
  EXPECT_FALSE(myLoadImageFont(bDir + "gfx/none.ttf", 32));
  // The four are font2 at 32, font2 at 26, the path with the trailing blank, and none.ttf, whose
  // second request added nothing.
  EXPECT_EQ(TMyFont::listaFontow.Count(), 4);  // a failure is remembered, not retried
}

}  // namespace
