/*
 * Feeds made-up key, mouse, focus and quit events into the input layer and checks what the polling
 * functions report. Events change shared state at once; starting a new frame ends taps that were
 * held down for the old one. Hits are counted until they are read, whatever the number of frames
 * in between.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/core/failure.h"
#include "platform/input/input.h"
#include "platform/input/input_events.h"

namespace {

// The input state is global, so it is reset on both sides of each test.
class Input : public ::testing::Test {
 protected:
  void SetUp() override { InputEvents::ResetInput(); }
  void TearDown() override { InputEvents::ResetInput(); }
  static void NextFrame() { InputEvents::BeginInputFrame(); }
};

TEST_F(Input, HitsStayLatchedUntilReadAndReadingClearsThem) {
  InputEvents::PressKey(Key::A);
  InputEvents::ReleaseKey(Key::A);
  NextFrame();
  InputEvents::PressKey(Key::A);
  NextFrame();
  NextFrame();
  EXPECT_EQ(KeyHit(Key::A), 2);
  EXPECT_EQ(KeyHit(Key::A), 0);
  EXPECT_EQ(KeyHit(Key::B), 0);
  InputEvents::PressButton(kMouseRight);
  NextFrame();
  EXPECT_EQ(MouseHit(kMouseRight), 1);
  EXPECT_EQ(MouseHit(kMouseRight), 0);
  EXPECT_EQ(MouseHit(kMouseLeft), 0);
  // Two clicks within one frame are two hits; a repeated press without a release is not.
  for (int click = 0; click < 2; ++click) {
    InputEvents::PressButton(kMouseLeft);
    InputEvents::ReleaseButton(kMouseLeft);
  }
  InputEvents::PressKey(Key::B);
  InputEvents::PressKey(Key::B);
  NextFrame();
  EXPECT_EQ(MouseHit(kMouseLeft), 2);
  EXPECT_EQ(KeyHit(Key::B), 1);
}

TEST_F(Input, ATapInsideOneFrameReadsAsDownForThatFrame) {
  InputEvents::PressButton(kMouseLeft);
  InputEvents::ReleaseButton(kMouseLeft);
  // The button is already up, but a tap shorter than a frame would otherwise go unseen by code
  // that polls once a frame.
  EXPECT_TRUE(MouseDown(kMouseLeft));
  NextFrame();
  EXPECT_FALSE(MouseDown(kMouseLeft));
  // A key held across frames goes up as soon as it is released.
  InputEvents::PressKey(Key::Space);
  NextFrame();
  EXPECT_TRUE(KeyDown(Key::Space));
  InputEvents::ReleaseKey(Key::Space);
  EXPECT_FALSE(KeyDown(Key::Space));
}

TEST_F(Input, FlushKeysKeepsHeldKeysDownWhileFlushMouseForgetsHeldButtons) {
  InputEvents::PressKey(Key::LeftAlt);
  InputEvents::TypeKey(Key::X, 'x');
  NextFrame();
  FlushKeys();
  EXPECT_EQ(KeyHit(Key::X), 0);
  EXPECT_EQ(KeyHit(Key::LeftAlt), 0);
  EXPECT_EQ(GetChar(), 0);
  NextFrame();
  EXPECT_TRUE(KeyDown(Key::LeftAlt)) << "a held Alt still makes Alt+F4 after a window opened";
  InputEvents::ReleaseKey(Key::LeftAlt);
  EXPECT_FALSE(KeyDown(Key::LeftAlt));
  // X has been down since TypeKey, and a press without a release before it would not count as a
  // new hit.
  InputEvents::ReleaseKey(Key::X);
  InputEvents::PressKey(Key::X);
  EXPECT_TRUE(KeyDown(Key::X));
  EXPECT_EQ(KeyHit(Key::X), 1);

  InputEvents::PressButton(kMouseLeft);
  NextFrame();
  FlushMouse();
  EXPECT_FALSE(MouseDown(kMouseLeft));
  EXPECT_EQ(MouseHit(kMouseLeft), 0);
}

TEST_F(Input, TypedCharactersComeInOrderWithBackspaceAndReturn) {
  for (int unit : {66, 111, 8, 0x0142, 13}) InputEvents::TypeChar(unit);
  // The closing 0 is what GetChar returns once the queue is empty.
  for (int unit : {66, 111, 8, 0x0142, 13, 0}) EXPECT_EQ(GetChar(), unit);
}

TEST_F(Input, PointerAndWheel) {
  InputEvents::MovePointer(30, 40);
  InputEvents::Wheel(2);
  InputEvents::Wheel(-3);
  EXPECT_EQ(MouseX(), 30);
  EXPECT_EQ(MouseY(), 40);
  // Wheel steps add up: 2 - 3 = -1.
  EXPECT_EQ(MouseZ(), -1);
}

TEST_F(Input, InactiveMeansFocusLostOrMinimisedAfterHavingHadTheFocus) {
  EXPECT_FALSE(AppSuspended());
  InputEvents::FocusLost();
  EXPECT_FALSE(AppSuspended()) << "a window that never had the focus is not inactive";
  InputEvents::FocusGained();
  EXPECT_FALSE(AppSuspended());
  InputEvents::FocusLost();
  EXPECT_TRUE(AppSuspended());
  // Takes the focus back first, so that minimising alone has to suspend the program.
  InputEvents::FocusGained();
  InputEvents::Minimised();
  EXPECT_TRUE(AppSuspended());
  InputEvents::Restored();
  EXPECT_FALSE(AppSuspended());
}

TEST_F(Input, AQuitRequestIsReadOnceAndSignalsAskToQuit) {
  EXPECT_FALSE(AppTerminate());
  InputEvents::RequestQuit();
  EXPECT_TRUE(AppTerminate());
  EXPECT_FALSE(AppTerminate());
  InstallQuitSignals();
  // Without the handlers installed above, this signal would end the test program itself.
  std::raise(SIGTERM);
  PollSystem();
  EXPECT_TRUE(AppTerminate());
  std::raise(SIGINT);
  PollSystem();
  EXPECT_TRUE(AppTerminate());
}

}  // namespace
