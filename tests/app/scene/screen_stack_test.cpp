/*
 * Checks how a screen and the windows shown over it share updates, drawing, input and the dark
 * fade. Probes from a common log stand in for real screens: showing a window puts it on the
 * current screen's stack, the screen's Update and Draw then pass through that stack, and
 * Control::Interface hands input to one receiver. Tests clear the log or the recorded calls after
 * their preparation, so that only the step under test is compared.
 */
#include <gtest/gtest.h>

#include "app/motion/orvel_pop_up.h"
#include "app/scene/control.h"
#include "app/scene/probes.h"
#include "app/scene/scene_fixture.h"
#include "platform/input/input.h"

using probes::IsClear;
using probes::Log;
using probes::MakePopUp;
using probes::MakeScreen;
using probes::PressedButton;

// The log is declared before the screen that points to it, so it is destroyed after it. The screen
// has to be current before a window is shown, as Show attaches the window to the current screen.
class ScreenStack : public SceneFixture {
 protected:
  Log log;
  std::shared_ptr<probes::TProbeScreen> screen = MakeScreen("Screen", &log);
  void SetUp() override {
    SceneFixture::SetUp();
    Control::SetStartScreen(screen);
  }
};

TEST_F(ScreenStack, OneWindowFreezesTheScreenUnderAGrowingFade) {
  auto popup = MakePopUp("Window", &log);
  popup->Show();
  EXPECT_EQ(popup->Screen, screen.get());
  screen->Update();
  EXPECT_EQ(screen->updates, 0);
  EXPECT_EQ(popup->updates, 1);
  EXPECT_FLOAT_EQ(screen->PopUpFade, 0.05f);  // drawn at alpha 0.025
  // With the update above this makes 25 steps of 0.05, or 1.25 unclamped, so the check below also
  // proves the upper limit of 1.
  for (int frame = 1; frame < 25; ++frame) screen->Update();
  EXPECT_FLOAT_EQ(screen->PopUpFade, 1);
  EXPECT_EQ(popup->PopUpFade, 0);  // a window has no fade of its own

  popup->Hide();
  screen->Update();
  EXPECT_EQ(screen->updates, 1);  // updates again at once while the fade shrinks
  EXPECT_FLOAT_EQ(screen->PopUpFade, 0.95f);
  EXPECT_FALSE(popup->isEnabled);
}

TEST_F(ScreenStack, TwoWindowsDrawOverOneFadeAndOnlyTheUpperUpdates) {
  auto lower = MakePopUp("Lower", &log);
  auto upper = MakePopUp("Upper", &log);
  lower->Show();
  upper->Show();
  screen->Update();
  EXPECT_EQ(lower->updates, 0);
  EXPECT_EQ(upper->updates, 1);
  log.clear();
  Recorder().ClearCalls();
  screen->Draw();
  EXPECT_EQ(log, (Log{"Screen:draw", "Lower:draw", "Upper:draw"}));
  int fades = 0;
  for (const auto& call : Recorder().Calls()) {
    // The width of 2000 tells the fade's rectangle from other drawing. After one update the fade
    // is 0.05, drawn at half that.
    if (call.kind == TDrawCall::Kind::Rect && call.width == 2000) {
      ++fades;
      EXPECT_FLOAT_EQ(call.state.alpha, 0.025f);
      EXPECT_EQ(call.state.red, 0);
    }
  }
  EXPECT_EQ(fades, 1);
}

TEST_F(ScreenStack, ADisabledScreenDrawsNothingYetItsWindowStillUpdates) {
  auto popup = MakePopUp("Window", &log);
  popup->Show();
  screen->Disable();
  log.clear();
  screen->Draw();
  EXPECT_TRUE(log.empty());
  // Being disabled stops only the drawing: the window is still updated and the fade still grows.
  screen->Update();
  EXPECT_EQ(popup->updates, 1);
  EXPECT_GT(screen->PopUpFade, 0);
}

TEST_F(ScreenStack, HidingTheTopOfThreeClearsTheNewTopAndTheBottom) {
  auto bottom = MakePopUp("Bottom", &log);
  auto middle = MakePopUp("Middle", &log);
  auto top = MakePopUp("Top", &log);
  bottom->Show();
  middle->Show();
  top->Show();
  // The buttons are added after the windows are shown, because Show clears the buttons of its
  // window and would hide what Hide does.
  auto onScreen = PressedButton(*screen);
  auto onBottom = PressedButton(*bottom);
  auto onMiddle = PressedButton(*middle);
  top->Hide();
  EXPECT_TRUE(IsClear(*onScreen));
  EXPECT_TRUE(IsClear(*onBottom));
  // The window that becomes topmost must not repeat a click it saw before it was covered.
  EXPECT_TRUE(IsClear(*onMiddle));
  EXPECT_EQ(screen->ShowedPopUps.Last(), middle);
  EXPECT_EQ(screen->ShowedPopUps.Count(), 2);
}

TEST_F(ScreenStack, ShowingClearsTheWindowsButtons) {
  auto popup = MakePopUp("Window", &log);
  auto button = PressedButton(*popup);
  popup->Show();
  EXPECT_TRUE(IsClear(*button));
  EXPECT_EQ(log, (Log{"Window:show"}));
}

TEST_F(ScreenStack, ThePressThatOpensAWindowCannotClickItsButtonOnRelease) {
  auto popup = MakePopUp("Window", &log);
  auto button = std::make_shared<TUIObject>();
  button->SetXY(100, 50);
  button->w = 40;
  button->h = 20;
  button->isAvailableForClicking = true;
  popup->AddObject(button, true);
  popup->Calculate();
  int clicks = 0;
  // One frame in the main order: new input, then the mouse, then the widgets. The click is counted
  // after the update, which is when isPressed is set.
  const auto frame = [&] {
    InputEvents::BeginInputFrame();
    mouse->update();
    screen->Update();
    clicks += button->isPressed ? 1 : 0;
  };
  // A press over where the window's button will lie opens the window, as a buy slot does.
  InputEvents::MovePointer(120, 60);
  InputEvents::PressButton(kMouseLeft);
  // The mouse must see the press before Show, so that the window opens while the button is already
  // down.
  mouse->update();
  ASSERT_EQ(mouse->leftPressed, 1);
  popup->Show();
  frame();
  frame();
  InputEvents::ReleaseButton(kMouseLeft);
  frame();
  EXPECT_EQ(clicks, 0) << "the release of the press that opened the window";
  EXPECT_FALSE(button->isHolded);
  // A click of the player's own on the open window counts.
  InputEvents::PressButton(kMouseLeft);
  frame();
  InputEvents::ReleaseButton(kMouseLeft);
  frame();
  // A further frame after the release shows that one click is reported for a single frame only.
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenStack, HidingAWindowNeverShownOnlyDisablesIt) {
  auto popup = MakePopUp("Window", &log);
  auto onScreen = PressedButton(*screen);
  // The hide hook still runs, but no stack changes, so the screen's pressed button is left alone.
  popup->Hide();
  EXPECT_EQ(log, (Log{"Window:hide"}));
  EXPECT_FALSE(popup->isEnabled);
  EXPECT_FALSE(IsClear(*onScreen));
}

TEST_F(ScreenStack, EnteringAScreenHidesItsWindowsBeforeOnPrepare) {
  auto first = MakePopUp("First", &log);
  auto second = MakePopUp("Second", &log);
  first->Show();
  second->Show();
  log.clear();
  screen->Prepare();
  // Windows are hidden in the order they were shown, and all before the screen's own hook.
  EXPECT_EQ(log, (Log{"First:hide", "Second:hide", "Screen:prepare"}));
  EXPECT_TRUE(screen->ShowedPopUps.IsEmpty());
}

TEST_F(ScreenStack, SkippingLeaveOnceOnly) {
  // The flag is used up by the next Leave, which skips the hook; the one after that runs it as
  // usual.
  screen->DontUseLeaveThisTime = true;
  screen->Leave();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(screen->DontUseLeaveThisTime);
  screen->Leave();
  EXPECT_EQ(log, (Log{"Screen:leave"}));
}

TEST_F(ScreenStack, ShowingWithNoCurrentScreenPutsTheWindowOnNoStack) {
  Control::SetStartScreen(nullptr);
  auto popup = MakePopUp("Window", &log);
  // Disabled first, so that the check below shows Show itself enabling the window even without a
  // screen.
  popup->Disable();
  popup->Show();
  EXPECT_TRUE(popup->isEnabled);
  EXPECT_EQ(popup->Screen, nullptr);
  EXPECT_FALSE(isPopUpVisible(*popup));
}

TEST_F(ScreenStack, InputGoesToTheTopmostUnlockedWindowOnly) {
  auto lower = MakePopUp("Lower", &log);
  auto upper = MakePopUp("Upper", &log);
  lower->Show();
  upper->Show();
  EXPECT_TRUE(isPopUpVisible(*lower));
  upper->Lock();
  Control::Interface();
  EXPECT_TRUE(log.empty() || log.back() != "Upper:input");
  // A locked top window does not let input fall through: neither the lower window nor the screen
  // gets it.
  EXPECT_EQ(upper->interfaces + lower->interfaces + screen->interfaces, 0);
  upper->Unlock();
  Control::Interface();
  EXPECT_EQ(upper->interfaces, 1);
  EXPECT_EQ(lower->interfaces, 0);
  upper->Hide();
  Control::Interface();
  EXPECT_EQ(lower->interfaces, 1);
  lower->Hide();
  Control::Interface();
  EXPECT_EQ(screen->interfaces, 1);
}

TEST_F(ScreenStack, AWindowThatHidesInItsUpdateHandsInputDownInTheSameFrame) {
  class TClosing : public probes::TProbePopUp {
   public:
    void OnUpdate() override { Hide(); }
  };
  auto lower = MakePopUp("Lower", &log);
  auto closing = std::make_shared<TClosing>();
  closing->Name = "Closing";
  lower->Show();
  closing->Show();
  // The window leaves the stack during this update, so the input step that follows already finds
  // the lower one on top.
  screen->Update();
  Control::Interface();
  EXPECT_EQ(lower->interfaces, 1);
  EXPECT_EQ(closing->interfaces, 0);
}
