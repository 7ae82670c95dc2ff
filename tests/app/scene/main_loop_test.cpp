#include <gtest/gtest.h>

#include <memory>

#include "app/motion/crosser.h"
#include "app/motion/orvel_pop_up.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/scene/probes.h"
#include "app/system/delta_time.h"
#include "app/system/system_update.h"
#include "app/widgets/ui_text_button.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "framework/text/text_class.h"
#include "framework/values/rgb.h"
#include "platform/graphics/graphics.h"
#include "support/rig.h"

namespace {

std::shared_ptr<TUITextButton> OkButton(TAppObj& parent) {
  const auto style = CreateTExtClass(nullptr, CreateRGB(255, 255, 255, 1, 1), nullptr, nullptr);
  return CreateUITextButton("OK", 400, 300, 100, 40, &parent, {style});
}

// A menu window with one button: each click its input step sees is counted and closes it.
class TMenuWindow : public TOrvelPopUp {
 public:
  std::shared_ptr<TUITextButton> button = OkButton(*CenterPoint);
  std::shared_ptr<TScreen> next;
  int clicks = 0;
  int pressedWhileLocked = 0;
  // Runs after the children's update and before the frame's input step.
  void OnDrawEnd() override {
    if (isLocked && button->isPressed) ++pressedWhileLocked;
  }
  void Interface() override {
    if (!button->isPressed) return;
    ++clicks;
    GoHide();
    if (next) CrossToScreen(next, nullptr);
  }
};

// The real main loop, run by the rig on the stepped clock with recorded drawing.
class MainLoop : public ::testing::Test {
 protected:
  TRig rig{{.drawing = TRigOptions::Drawing::Recorded}};
  probes::Log log;
  bool saved = false;
  void SetUp() override {
    delta = 1;
    mouse = std::make_shared<TMouse>();
    if (!deltaTime) deltaTime = TDeltaTime::Create(60);
    Crosser = std::make_shared<TCrosser>();
    SaveOnQuitHook = [this] { saved = true; };
    TOrvelPopUp::CurrSide = 0;
    TOrvelPopUp::OrvelPopUpSpeed = 0.01f;  // a slow slide, to click the moving button
  }
  void TearDown() override {
    TOrvelPopUp::OrvelPopUpSpeed = 0.025f;
    SaveOnQuitHook = nullptr;
    Crosser = nullptr;
    Control::SetStartScreen(nullptr);
  }
  TRunOutcome Run(const TRig::Script& script) {
    return rig.Run(
        [] {
          Graphics(1024, 768, false);
          Control::MainLoop();
        },
        script);
  }
};

}  // namespace

TEST_F(MainLoop, AWindowSlidesInLockedTakesOneClickAndCrossesToTheNextScreen) {
  auto first = probes::MakeScreen("First", &log);
  auto second = probes::MakeScreen("Second", &log);
  auto window = std::make_shared<TMenuWindow>();
  window->next = second;
  Control::SetStartScreen(first);
  int crossedAt = 0;
  int pressedWhileSlidingIn = 0;
  const auto outcome = Run([&](TRig& r, int frame) {
    if (frame == 1) window->GoShow();
    if (frame == 80) {  // on the button as it slides: pressed, but the window is locked
      r.Click(static_cast<int>(window->button->x) + 50, static_cast<int>(window->button->y) + 30);
    }
    if (frame == 150) {
      pressedWhileSlidingIn = window->pressedWhileLocked;
      EXPECT_FALSE(window->isLocked);
      r.Click(450, 320);
    }
    if (!crossedAt && Control::CurrScreen == second) crossedAt = frame;
    if (crossedAt && frame == crossedAt + 2) r.RequestQuit();
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(saved);
  EXPECT_EQ(pressedWhileSlidingIn, 1);
  EXPECT_EQ(window->clicks, 1);
  EXPECT_FALSE(isPopUpVisible(*window));
  // Leaving and entering happen once, through the transition, in that order.
  EXPECT_EQ(std::count(log.begin(), log.end(), "First:leave"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Second:prepare"), 1);
  const auto left = std::find(log.begin(), log.end(), "First:leave");
  EXPECT_LT(left - log.begin(), std::find(log.begin(), log.end(), "Second:prepare") - log.begin());
  EXPECT_EQ(first->interfaces, 0);   // a window was shown over it all along
  EXPECT_GE(second->interfaces, 1);  // input from the frame it became current
  EXPECT_GT(crossedAt, 150 + 100);   // two movements of about 51 frames each
}

TEST_F(MainLoop, EachFrameIsClearedAndEndsWithTheBottomBand) {
  auto screen = probes::MakeScreen("Only", &log);
  Control::SetStartScreen(screen);
  const auto outcome = Run([&](TRig& r, int frame) {
    if (frame == 3) r.RequestQuit();
  });
  EXPECT_EQ(outcome.frames, 3);
  EXPECT_EQ(screen->interfaces, 3);
  // The last thing drawn before the flip is the black band over the canvas's bottom row.
  const auto frame = rig.LastFrameCalls();
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.front().kind, TDrawCall::Kind::Clear);
  const auto& band = frame.back();
  EXPECT_EQ(band.kind, TDrawCall::Kind::Rect);
  EXPECT_FLOAT_EQ(band.x, -171);
  EXPECT_FLOAT_EQ(band.y, 767);
  EXPECT_FLOAT_EQ(band.width, 1366);
  EXPECT_EQ(band.state.red, 0);
}
