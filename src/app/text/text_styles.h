#pragma once

#include <array>
#include <memory>

#include "framework/text/text_class.h"

/// The game's text styles: a font at a pixel size, a colour, an optional black outline and
/// an optional drop shadow. They are made once at start, before the window opens, and shared
/// by every screen and window; text widgets keep copies of the ones they are given.
using TTextStyle = std::shared_ptr<TTextClass>;
/// Four styles by button state: 0 normal, 1 under the mouse, 2 pressed or held, 3 inactive.
using TTextStyleStates = std::array<TTextStyle, 4>;

extern TTextStyle TextBuyWindow;
extern TTextStyle TextBuyWindowBig;
extern TTextStyle TextBuyWindowYellow;
extern TTextStyle TextBuyWindowRed;
extern TTextStyle TextPopUpSmall;
extern TTextStyle TextProfiles;
extern TTextStyle TextStory;
extern TTextStyle TextOptions;
extern TTextStyle TextPopUpBig;
extern TTextStyle TextProfileList;
extern TTextStyle TextProfileListOver;
extern TTextStyle TextButtonNormal;
extern TTextStyle TextButtonOver;
extern TTextStyle TextButtonPressed;
extern TTextStyle TextButtonInactive;
extern TTextStyle TextCredits;
extern TTextStyle TextCreditsHeading;
extern TTextStyle TextCreditsTitle;
extern TTextStyle TextTalk;
extern TTextStyle TextSummary;
extern TTextStyle TextSummaryBig;
extern TTextStyle TextTip;
extern TTextStyle TextPlayerPanel;
extern TTextStyle TextMenuButtonNormal;
extern TTextStyle TextMenuButtonOver;
extern TTextStyle TextMenuButtonPressed;
extern TTextStyle TextMenuButtonInactive;
extern TTextStyle TextMainGameSmall;
extern TTextStyle TextScores;
extern TTextStyle TextChapterTitle;
extern TTextStyle TextChapterCaption;

extern TTextStyleStates TextButtonClasses;
extern TTextStyleStates TextMenuButtonClasses;

/// Makes every style in table order, which is the order in which their fonts first load,
/// filling each button-state array right after its last style. Needs `bDir`.
void BuildTextStyles();
/// Lets go of every style and both arrays, and with them of their fonts.
void ReleaseTextStyles();
