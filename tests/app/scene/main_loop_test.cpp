#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/scene/scene_fixture.h"
#include "app/system/system_update.h"
#include "app/widgets/ui_text_button.h"
#include "framework/text/text_class.h"
#include "framework/values/rgb.h"
#include "platform/clock.h"
#include "platform/draw_backend.h"
#include "platform/failure.h"
#include "platform/input_events.h"

namespace {

// A window with one text button that counts the clicks its input step sees.
class TCountingWindow : public TPopUp {
 public:
  std::shared_ptr<TUITextButton> button;
  int clicks = 0;
  TCountingWindow() {
    const auto style = CreateTExtClass(nullptr, CreateRGB(255, 255, 255, 1, 1), nullptr, nullptr);
    button = CreateUITextButton("OK", 400, 300, 100, 40, this, {style});
  }
  void Interface() override {
    if (button->isPressed) ++clicks;
  }
};

class TCountingScreen : public TScreen {
 public:
  int inputs = 0;
  void Interface() override { ++inputs; }
};

// Runs the real main loop on the stepped clock; the script acts at each flip, and the loop
// ends when the program quits.
class MainLoop : public SceneFixture {
 protected:
  int frame = 0;
  int status = -1;
  bool saved = false;
  void SetUp() override {
    SceneFixture::SetUp();
    SetClock(std::make_unique<TSteppedClock>());
    SaveOnQuitHook = [this] { saved = true; };
  }
  void TearDown() override {
    SetFlipHook(nullptr);
    SaveOnQuitHook = nullptr;
    SetClock(nullptr);
    SceneFixture::TearDown();
  }
  void Run(const std::function<void(int)>& script) {
    SetFlipHook([&] { script(++frame); });
    try {
      Control::MainLoop();
    } catch (const ProgramExit& exit) {
      status = exit.Status();
    }
  }
};

}  // namespace

TEST_F(MainLoop, AClickInTheTopmostWindowIsSeenOnceAndAQuitRequestSavesAndEnds) {
  auto screen = std::make_shared<TCountingScreen>();
  auto window = std::make_shared<TCountingWindow>();
  Control::SetStartScreen(screen);
  window->Show();
  Run([&](int flip) {
    if (flip == 1) {
      InputEvents::MovePointer(450, 320);
      InputEvents::PressButton(kMouseLeft);
    }
    if (flip == 3) InputEvents::ReleaseButton(kMouseLeft);
    if (flip == 8) InputEvents::RequestQuit();
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(saved);
  EXPECT_EQ(frame, 8);
  EXPECT_EQ(window->clicks, 1);
  EXPECT_EQ(screen->inputs, 0);  // the screen under a window gets no input
  EXPECT_GT(screen->PopUpFade, 0.3f);
}

TEST_F(MainLoop, EachFrameEndsWithTheBottomBandAndAFlip) {
  auto screen = std::make_shared<TCountingScreen>();
  Control::SetStartScreen(screen);
  Run([&](int flip) {
    if (flip == 2) InputEvents::RequestQuit();
  });
  EXPECT_EQ(screen->inputs, 2);
  const auto& calls = Recorder().Calls();
  int flips = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind != TDrawCall::Kind::Flip) continue;
    ++flips;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(calls[i - 1].kind, TDrawCall::Kind::Rect);
    EXPECT_FLOAT_EQ(calls[i - 1].y, 767);
  }
  EXPECT_EQ(flips, 2);
}
