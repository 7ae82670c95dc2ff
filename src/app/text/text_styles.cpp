/*
 * Turns a constant table into the shared text style objects, one row for each global style.
 * BuildTextStyles walks the table, MakeStyle builds each object with a font from the font cache,
 * and the two state arrays then take copies of the finished pointers. Before that call, and again
 * after ReleaseTextStyles, the globals are null, so a style can be used only between the two.
 */
#include "app/text/text_styles.h"

#include "app/text/font_cache.h"
#include "framework/core/data_folder.h"
#include "framework/values/dim.h"
#include "framework/values/rgb.h"

TTextStyle TextBuyWindow;
TTextStyle TextBuyWindowBig;
TTextStyle TextBuyWindowYellow;
TTextStyle TextBuyWindowRed;
TTextStyle TextPopUpSmall;
TTextStyle TextProfiles;
TTextStyle TextStory;
TTextStyle TextOptions;
TTextStyle TextPopUpBig;
TTextStyle TextProfileList;
TTextStyle TextProfileListOver;
TTextStyle TextButtonNormal;
TTextStyle TextButtonOver;
TTextStyle TextButtonPressed;
TTextStyle TextButtonInactive;
TTextStyle TextCredits;
TTextStyle TextCreditsHeading;
TTextStyle TextCreditsTitle;
TTextStyle TextTalk;
TTextStyle TextSummary;
TTextStyle TextSummaryBig;
TTextStyle TextTip;
TTextStyle TextPlayerPanel;
TTextStyle TextMenuButtonNormal;
TTextStyle TextMenuButtonOver;
TTextStyle TextMenuButtonPressed;
TTextStyle TextMenuButtonInactive;
TTextStyle TextMainGameSmall;
TTextStyle TextScores;
TTextStyle TextChapterTitle;
TTextStyle TextChapterCaption;

TTextStyleStates TextButtonClasses;
TTextStyleStates TextMenuButtonClasses;

namespace {

constexpr const char* kFont = "gfx/font.ttf";
constexpr const char* kFont2 = "gfx/font2.ttf";

// A row holds the address of its global, not the style, so the table can be constant while the
// pointers it leads to are filled and cleared. Rows that stop after the colour get no outline and
// no shadow.
struct TStyleRow {
  TTextStyle* style;
  const char* fontFile;
  int size;
  int r, g, b;
  bool outline = false;
  float shadowAlpha = 0;  // 0: no shadow
};

// The styles in creation order; a shadow is always offset by (2, 2).
const TStyleRow kStyles[] = {
    {&TextBuyWindow, kFont2, 20, 255, 255, 255},
    {&TextBuyWindowBig, kFont2, 28, 255, 255, 255},
    {&TextBuyWindowYellow, kFont2, 24, 255, 255, 0, false, 0.5f},
    {&TextBuyWindowRed, kFont2, 24, 255, 0, 0, false, 0.5f},
    {&TextPopUpSmall, kFont2, 20, 255, 255, 255},
    {&TextProfiles, kFont2, 26, 255, 255, 255},
    {&TextStory, kFont, 32, 255, 255, 255},
    {&TextOptions, kFont2, 20, 255, 255, 255, false, 0.5f},
    {&TextPopUpBig, kFont2, 32, 255, 255, 255, false, 0.5f},
    {&TextProfileList, kFont2, 32, 255, 255, 255},
    {&TextProfileListOver, kFont2, 32, 255, 200, 100},
    {&TextButtonNormal, kFont2, 32, 255, 255, 0, false, 0.5f},
    {&TextButtonOver, kFont2, 32, 255, 255, 255, false, 0.5f},
    {&TextButtonPressed, kFont2, 32, 255, 0, 0, false, 0.5f},
    {&TextButtonInactive, kFont2, 32, 100, 100, 100, false, 0.5f},
    {&TextCredits, kFont2, 24, 100, 255, 255, true, 0.5f},
    {&TextCreditsHeading, kFont2, 34, 100, 255, 255, true, 0.5f},
    {&TextCreditsTitle, kFont2, 42, 100, 255, 255, true, 0.5f},
    {&TextTalk, kFont2, 18, 0, 0, 0},
    {&TextSummary, kFont2, 24, 255, 255, 255, false, 0.25f},
    {&TextSummaryBig, kFont2, 30, 255, 255, 0, false, 0.25f},
    {&TextTip, kFont2, 32, 255, 255, 255, false, 0.5f},
    {&TextPlayerPanel, kFont2, 24, 255, 255, 255},
    {&TextMenuButtonNormal, kFont2, 24, 255, 255, 0, false, 0.5f},
    {&TextMenuButtonOver, kFont2, 24, 255, 255, 255, false, 0.5f},
    {&TextMenuButtonPressed, kFont2, 24, 255, 0, 0, false, 0.5f},
    {&TextMenuButtonInactive, kFont2, 24, 100, 100, 100, false, 0.5f},
    {&TextMainGameSmall, kFont2, 16, 255, 255, 255, false, 0.5f},
    {&TextScores, kFont2, 18, 255, 255, 255, false, 0.5f},
    {&TextChapterTitle, kFont, 52, 255, 255, 255},
    {&TextChapterCaption, kFont, 26, 255, 255, 255},
};

// Outline and shadow stay null unless the row asks for them. For example, the TextCredits row
// gives size 24, colour (100, 255, 255), a black outline and a shadow at (2, 2) with alpha 0.5,
// while TextTalk gets only its font and black colour.
TTextStyle MakeStyle(const TStyleRow& row) {
  std::shared_ptr<TDim> shadow;
  if (row.shadowAlpha != 0) shadow = CreateDim(2, 2, row.shadowAlpha, 0, 0, 0, 0, 0, 0);
  std::shared_ptr<TRGB> outline;
  if (row.outline) outline = CreateRGB(0, 0, 0, 1.0f, 1.0f);
  auto colour = CreateRGB(row.r, row.g, row.b, 1.0f, 1.0f);
  // The 31 rows name only 13 different pairs of file and size, so most of these calls get a font
  // that an earlier row loaded.
  auto font = LoadAppFont(bDir + row.fontFile, row.size);
  return CreateTExtClass(font, colour, outline, shadow);
}

}  // namespace

void BuildTextStyles() {
  for (const TStyleRow& row : kStyles) *row.style = MakeStyle(row);
  // The arrays copy the pointers, so they must be filled after the loop. Assigning a new style to
  // one of the globals later does not change the array.
  TextButtonClasses = {TextButtonNormal, TextButtonOver, TextButtonPressed, TextButtonInactive};
  TextMenuButtonClasses = {TextMenuButtonNormal, TextMenuButtonOver, TextMenuButtonPressed,
                           TextMenuButtonInactive};
}

void ReleaseTextStyles() {
  // The font cache keeps its own pointers to the fonts, so a later BuildTextStyles finds them
  // there.
  for (const TStyleRow& row : kStyles) *row.style = nullptr;
  // The arrays are owners too; without clearing them, the eight button styles would stay alive.
  TextButtonClasses = {};
  TextMenuButtonClasses = {};
}
