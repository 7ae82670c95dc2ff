/*
 * Draws text labels, a button and a number counter through a recording backend and checks where
 * each text lands and in which colour. The fixture's Draw helper lays the widget out, empties the
 * recorder, draws once and returns just the text calls, so a test changes a member or calls a
 * setter and draws again to see the effect. Expected positions are built from TextWidth and
 * TextHeight, not from fixed pixels. The button and the counter also need Update before they are
 * read, since mouse state and elapsed time take effect there.
 */
#include "app/widgets/ui_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/scene/scene_fixture.h"
#include "app/system/app_clock.h"
#include "app/widgets/ui_counter.h"
#include "app/widgets/ui_text_button.h"
#include "framework/text/text_class.h"
#include "framework/values/rgb.h"
#include "platform/core/clock.h"
#include "platform/graphics/font.h"

namespace {

struct Drawn {
  String text;
  float x, y;
  int red;
};

class TextWidgets : public SceneFixture {
 protected:
  std::shared_ptr<TTextClass> white =
      CreateTExtClass(nullptr, CreateRGB(255, 255, 255, 1, 1), nullptr, nullptr);
  std::shared_ptr<TTextClass> red =
      CreateTExtClass(nullptr, CreateRGB(255, 0, 0, 1, 1), nullptr, nullptr);
  int lineHeight = 0;
  void SetUp() override {
    SceneFixture::SetUp();
    // The font is set before the height is taken, because the vertical expectations of the tests
    // are computed from lineHeight.
    SetImageFont(nullptr);
    lineHeight = TextHeight("Ag");
  }
  // The texts drawn by one draw of the widget.
  std::vector<Drawn> Draw(TAppObj& widget) {
    widget.Calculate();
    // Cleared after Calculate and right before Draw, so the result holds this draw alone even when
    // a test draws one widget many times.
    Recorder().ClearCalls();
    widget.Draw();
    std::vector<Drawn> out;
    for (const auto& call : Recorder().Calls()) {
      if (call.kind == TDrawCall::Kind::Text)
        out.push_back({call.text, call.x, call.y, call.state.red});
    }
    return out;
  }
};

}  // namespace

TEST_F(TextWidgets, WordsWrapToTheBoxWidthAndAWordWiderThanTheBoxStandsAlone) {
  // Exactly as wide as the first two words, so a line that fills the box to the last pixel must
  // still fit.
  const int width = TextWidth("one two");
  auto text = CreateUIText("one two three",
                           {.x = 10, .y = 20, .width = width, .height = 0, .style = white});
  text->vAlign = 0;
  auto lines = Draw(*text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "one two");
  EXPECT_EQ(lines[1].text, "three");
  EXPECT_FLOAT_EQ(lines[0].x, 10);
  EXPECT_FLOAT_EQ(lines[0].y, 20);
  EXPECT_FLOAT_EQ(lines[1].y, 20 + lineHeight);
  EXPECT_EQ(text->TxtHeight[0], 2 * lineHeight);

  // Writing w does not wrap the text again by itself; the SetText that follows does, using the new
  // width.
  text->w = 0;
  text->SetText("a bb ccc");
  EXPECT_EQ(Draw(*text).size(), 3u);  // a box of width 0 puts every word alone
  text->SetText("unbreakablewordwiderthanthebox");
  EXPECT_EQ(Draw(*text).size(), 1u);
}

TEST_F(TextWidgets, LinesAreCentredOnHalfPixelsOrRightAligned) {
  auto text = CreateUIText("abc", {.x = 10, .y = 0, .width = 301, .height = 0, .style = white});
  text->vAlign = 0;
  const int lineWidth = TextWidth("abc");
  text->SetAlign(1);
  // The box half keeps its fraction while the text half is an integer division: a text 21 wide
  // would start at 10 + 150.5 - 10 = 150.5.
  EXPECT_FLOAT_EQ(Draw(*text)[0].x, 10 + 150.5f - static_cast<float>(lineWidth / 2));
  text->SetAlign(2);
  EXPECT_FLOAT_EQ(Draw(*text)[0].x, static_cast<float>(10 + 301 - lineWidth));
  text->SetAlign(3);
  EXPECT_TRUE(Draw(*text).empty());
  text->SetAlign(0);
  text->vAlign = 2;
  EXPECT_TRUE(Draw(*text).empty());
}

TEST_F(TextWidgets, TheBlockIsCentredInTheBoxHeightAndSpacingBringsLinesCloser) {
  auto text =
      CreateUIText("a b c", {.x = 0, .y = 100, .width = 0, .height = 11, .style = white}, -4);
  const int step = lineHeight - 4;
  EXPECT_EQ(text->TxtHeight[0], 3 * step);
  auto lines = Draw(*text);
  // With a line height of 16, for example, step is 12 and the block 36 high, so the first line
  // stands at 100 + 5 - 18 = 87, above the box top at 100.
  ASSERT_EQ(lines.size(), 3u);
  // h / 2 is a whole-pixel half; the block may start above the box.
  EXPECT_FLOAT_EQ(lines[0].y, static_cast<float>(static_cast<int>(100 + 5 - 3 * step * 0.5f)));
  EXPECT_FLOAT_EQ(lines[1].y - lines[0].y, static_cast<float>(step));
}

TEST_F(TextWidgets, StylesAreCopiedWhileColoursAreSharedAndNeitherRewraps) {
  auto colour = CreateRGB(0, 255, 0, 1, 1);
  // The explicit colour wins over the one in the style, so the text starts with a red of 0
  // although white has 255.
  auto text = CreateUIText(
      "one two", {.x = 0, .y = 0, .width = 1000, .height = 0, .style = white, .color = colour});
  text->vAlign = 0;
  EXPECT_EQ(Draw(*text)[0].red, 0);
  colour->r = 77;  // the widget holds the very colour given
  EXPECT_EQ(Draw(*text)[0].red, 77);
  // Setting a style also replaces the colour given at creation, and the copy includes the style's
  // colour object.
  text->SetClass(red, 0);
  red->Color->r = 10;  // but a whole style is copied
  EXPECT_EQ(Draw(*text)[0].red, 255);
  // At width 0 the two words would stand on two lines if they were wrapped again; one line proves
  // they were not.
  text->w = 0;  // no rebuild: the old wrapping stays
  EXPECT_EQ(Draw(*text).size(), 1u);
  // A null style leaves the present one in place, unlike a null colour below.
  text->SetClass(nullptr, 0);
  EXPECT_EQ(Draw(*text)[0].red, 255);
  text->SetCol(nullptr, 0);
  EXPECT_TRUE(Draw(*text).empty());  // no fill colour: the body is not drawn
}

TEST_F(TextWidgets, AButtonDrawsTheStyleOfItsStateAtTheNormalStatesTop) {
  auto pressedStyle = CreateTExtClass(nullptr, CreateRGB(0, 0, 255, 1, 1), nullptr, nullptr);
  auto button = CreateUITextButton("Go", 100, 50, 80, 30, nullptr, {white, red, pressedStyle});
  EXPECT_TRUE(button->isAvailableForClicking);
  EXPECT_EQ(button->Align, 1);
  button->vAlign = 0;  // changes nothing for a button
  // Plays one frame: y 60 is inside the button's 50 to 80, so px alone decides whether the mouse
  // is over it. Update must come before Draw because it picks the state whose style is drawn.
  const auto frame = [&](float px, bool down) {
    mouse->x = px;
    mouse->y = 60;
    mouse->leftHolded = down;
    button->Update();
    return Draw(*button);
  };
  auto normal = frame(0, false);
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(button->CurrState, 0);
  EXPECT_FLOAT_EQ(normal[0].y, static_cast<float>(static_cast<int>(50 + 15 - lineHeight * 0.5f)));
  EXPECT_EQ(frame(110, false)[0].red, 255);
  EXPECT_EQ(button->CurrState, 1);
  auto held = frame(110, true);
  EXPECT_EQ(button->CurrState, 2);
  EXPECT_FLOAT_EQ(held[0].y, normal[0].y);
  // Letting go over the button is what counts as the click, and the pressed state is still shown
  // in that frame.
  frame(110, false);
  EXPECT_TRUE(button->isPressed);
  EXPECT_EQ(button->CurrState, 2);
  button->Deactivate();
  EXPECT_TRUE(frame(110, false).empty());  // state 3 has no style: nothing visible
  EXPECT_EQ(button->CurrState, 3);
  EXPECT_FALSE(button->isPressed);
}

TEST_F(TextWidgets, ACounterRunsOneUnitAtMostEveryDelay) {
  SetClock(std::make_unique<TSteppedClock>());
  auto counter = CreateUICounter(5, {.x = 0, .y = 0, .width = 100, .height = 20, .style = white});
  EXPECT_EQ(counter->Text, "5");
  EXPECT_FALSE(counter->isAvailableForClicking);
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      ClockFlip();
      counter->Update();
    }
  };
  AppMilliSecs();  // the application clock counts from its first reading
  ClockFlip();
  counter->SetValue(10, false);
  run(1);
  EXPECT_EQ(counter->Value, 6);
  // A frame lasts about 16.7 ms, so the second frame is too early and the third, about 33 ms after
  // the first step, moves on to 7.
  run(1);  // 20 ms between steps at 60 frames a second: every second frame
  EXPECT_EQ(counter->Value, 6);
  run(1);
  EXPECT_EQ(counter->Value, 7);
  run(10);
  EXPECT_EQ(counter->Value, 10);
  EXPECT_EQ(counter->Text, "10");
  // Counting down takes 12 steps at two frames each, so 30 frames are enough and also show that it
  // stops at the target.
  counter->SetValue(-2, false);
  run(30);
  EXPECT_EQ(counter->Value, -2);
  EXPECT_EQ(counter->Text, "-2");
  // With true the value jumps at once, and the frames after it must not move it further.
  counter->SetValue(40, true);
  EXPECT_EQ(counter->Text, "40");
  run(3);
  EXPECT_EQ(counter->Value, 40);
  // Takes the stepped clock out again so that later tests do not run on it.
  SetClock(nullptr);
}
