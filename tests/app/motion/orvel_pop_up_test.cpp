/*
 * Checks the windows that slide in from a screen edge and leave by the same one. GoShow and GoHide
 * only start a slide; the screen's updates then carry it on, with the window locked until it ends.
 * The edge counter and the speed are static and shared by all windows, so the fixture resets the
 * edge before each test and the speed on both sides of it.
 */
#include "app/motion/orvel_pop_up.h"

#include <gtest/gtest.h>

#include "app/scene/probes.h"
#include "app/scene/scene_fixture.h"
#include "platform/core/math.h"

namespace {

class SlideIn : public SceneFixture {
 protected:
  probes::Log log;
  std::shared_ptr<probes::TProbeScreen> screen = probes::MakeScreen("Screen", &log);
  void SetUp() override {
    SceneFixture::SetUp();
    TOrvelPopUp::CurrSide = 0;
    TOrvelPopUp::OrvelPopUpSpeed = 0.025f;
    Control::SetStartScreen(screen);
  }
  void TearDown() override {
    TOrvelPopUp::OrvelPopUpSpeed = 0.025f;
    SceneFixture::TearDown();
  }
  static std::shared_ptr<TOrvelPopUp> Window() { return std::make_shared<TOrvelPopUp>(); }
};

}  // namespace

TEST_F(SlideIn, TheFourEdgesTakeTurnsAcrossAllWindows) {
  // The fifth start repeats the first: after four windows the turn comes round to the top edge.
  const float starts[][2] = {{0, -768}, {1366, 0}, {0, 768}, {-1366, 0}, {0, -768}};
  for (const auto& start : starts) {
    auto window = Window();
    window->GoShow();
    EXPECT_FLOAT_EQ(window->CenterPoint->GetX(), start[0]);
    EXPECT_FLOAT_EQ(window->CenterPoint->GetY(), start[1]);
    EXPECT_EQ(window->CenterPoint->Name, "Center");
    window->Hide();
  }
}

TEST_F(SlideIn, SlidesLockedAndArrivesOneFrameAfterReachingTheEnd) {
  auto window = Window();
  auto button = probes::PressedButton(*window->CenterPoint);
  window->GoShow();
  EXPECT_TRUE(window->isLocked);
  EXPECT_TRUE(probes::IsClear(*button));
  int frames = 0;
  while (window->Per < 1) {
    screen->Update();
    ++frames;
    EXPECT_TRUE(window->isLocked);
  }
  // Exact arithmetic would need 40 steps, but the rounded sum is still below 1 there.
  EXPECT_EQ(frames, 41);  // 41 steps of 0.025 in 32-bit floats
  screen->Update();
  EXPECT_FALSE(window->isLocked);
  EXPECT_EQ(window->PopUpStatus, 2);
  EXPECT_FLOAT_EQ(window->CenterPoint->GetX(), 0);
  EXPECT_FLOAT_EQ(window->CenterPoint->GetY(), 0);
}

TEST_F(SlideIn, AtFullSpeedItRestsOnTheSecondFrame) {
  TOrvelPopUp::OrvelPopUpSpeed = 1;
  auto window = Window();
  window->GoShow();
  screen->Update();
  // The position trails the progress by one update, so the first one still shows the starting
  // place.
  EXPECT_FLOAT_EQ(window->CenterPoint->GetY(), -768);
  EXPECT_TRUE(window->isLocked);
  screen->Update();
  EXPECT_FLOAT_EQ(window->CenterPoint->GetY(), 0);
  EXPECT_FALSE(window->isLocked);
}

TEST_F(SlideIn, LeavesToTheEdgeItCameFromAndStaysShownUntilOut) {
  TOrvelPopUp::CurrSide = 1;
  TOrvelPopUp::OrvelPopUpSpeed = 0.5f;
  auto window = Window();
  window->GoShow();
  // At speed 0.5 two updates reach the end and a third settles the window; the fourth is slack.
  for (int frame = 0; frame < 4; ++frame) screen->Update();
  EXPECT_EQ(window->PopUpStatus, 2);
  window->GoHide();
  EXPECT_TRUE(window->isLocked);
  screen->Update();
  screen->Update();
  EXPECT_TRUE(isPopUpVisible(*window));
  EXPECT_FLOAT_EQ(screen->dPopUpFade, 1);
  // After two updates the position shows progress 0.5, so x is 1366 * (1 - 0.707), about 400.
  EXPECT_NEAR(window->CenterPoint->GetX(), 1366 * (1 - Sin(45)), 1e-2);
  screen->Update();
  EXPECT_FALSE(isPopUpVisible(*window));
  EXPECT_FALSE(window->isLocked);
  EXPECT_FALSE(window->isEnabled);
  EXPECT_FLOAT_EQ(window->CenterPoint->GetX(), 1366);
}
