/*
 * Checks how a widget slides to and from its home position, frame by frame. The fixture puts a
 * widget of 200 by 40 at (100, 50), and each Frame flips the stepped clock before updating the
 * motion, so delays and progress follow exact time. Expected positions are therefore home plus or
 * minus one width or height.
 */
#include "app/widgets/game_ui.h"

#include <gtest/gtest.h>

#include "app/scene/scene_fixture.h"
#include "app/system/delta_time.h"
#include "platform/core/clock.h"
#include "platform/core/math.h"

namespace {

// A widget base on the stepped clock, which moves 1/60 s at each flip.
class WidgetMotion : public SceneFixture {
 protected:
  std::shared_ptr<TGameUI> widget = std::make_shared<TGameUI>();
  void SetUp() override {
    SceneFixture::SetUp();
    SetClock(std::make_unique<TSteppedClock>());
    widget->w = 200;
    widget->h = 40;
    widget->SetXY(100, 50);
    widget->Init();
  }
  void TearDown() override {
    SetClock(nullptr);
    SceneFixture::TearDown();
  }
  void Frame() {
    ClockFlip();
    widget->UpdateUIType();
  }
};

}  // namespace

TEST_F(WidgetMotion, SlidesInFromTheLeftByItsWidthWithEasedProgress) {
  widget->MoveIn(7, 0.05f, 0);
  EXPECT_FLOAT_EQ(widget->GetX(), -100);
  EXPECT_FLOAT_EQ(widget->GetY(), 50);
  EXPECT_TRUE(widget->isMoving());
  Frame();
  // One step makes the progress 0.05, and the easing takes the sine of 90 * 0.05 = 4.5 degrees,
  // about 0.078, which puts x near -84.3.
  EXPECT_NEAR(widget->GetX(), -100 + 200 * Sin(90 * 0.05f), 1e-3);
  int frames = 1;
  while (widget->MovePer < 1) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_FLOAT_EQ(widget->GetX(), 100);
  EXPECT_TRUE(widget->isMoving());
  Frame();
  EXPECT_FALSE(widget->isMoving());
}

TEST_F(WidgetMotion, DirectionsNameTheSideAwayFromHome) {
  struct Case {
    int direction;
    float startX, startY;
  };
  // With home at (100, 50), a start of -100 or 300 is one width to the left or right, and 10 or 90
  // is one height above or below.
  for (const Case& c : {Case{0, -100, 10}, Case{1, 100, 10}, Case{3, 300, 50}, Case{4, 300, 90},
                        Case{5, 100, 90}, Case{6, -100, 90}}) {
    widget->MoveIn(c.direction, 0.1f, 0);
    EXPECT_FLOAT_EQ(widget->GetX(), c.startX) << c.direction;
    EXPECT_FLOAT_EQ(widget->GetY(), c.startY) << c.direction;
  }
  widget->MoveOut(3, 1, 0);
  EXPECT_FLOAT_EQ(widget->GetX(), 100);  // starts at home
  Frame();
  EXPECT_FLOAT_EQ(widget->GetX(), 300);  // and stays one width away
  Frame();
  EXPECT_FALSE(widget->isMoving());
  EXPECT_FLOAT_EQ(widget->GetX(), 300);
}

TEST_F(WidgetMotion, WaitsAtTheStartForTheDelayOnTheApplicationClock) {
  widget->MoveIn(1, 0.5f, 500);
  // 29 flips of 1/60 s make about 483 ms, still short of the 500 ms delay.
  for (int frame = 0; frame < 29; ++frame) {
    Frame();
    ASSERT_FLOAT_EQ(widget->GetY(), 10) << frame;
  }
  EXPECT_TRUE(widget->isMoving());
  for (int frame = 0; frame < 5; ++frame) Frame();
  EXPECT_FLOAT_EQ(widget->GetY(), 50);
}

TEST_F(WidgetMotion, ASizelessWidgetStaysPutButReportsMovingUntilDone) {
  widget->w = 0;
  widget->h = 0;
  widget->MoveIn(4, 0.5f, 0);
  Frame();
  EXPECT_FLOAT_EQ(widget->GetX(), 100);
  EXPECT_TRUE(widget->isMoving());
  Frame();
  Frame();
  EXPECT_FALSE(widget->isMoving());
}

TEST_F(WidgetMotion, ANewMoveReplacesTheOldAndBothFlagsClearTogether) {
  widget->MoveIn(7, 0.5f, 0);
  Frame();
  widget->MoveOut(7, 0.5f, 0);
  // The replaced move leaves its flag set until the new one is done.
  EXPECT_TRUE(widget->isMovingIn);
  EXPECT_TRUE(widget->isMovingOut);
  Frame();
  Frame();
  Frame();
  EXPECT_FALSE(widget->isMovingIn);
  EXPECT_FALSE(widget->isMovingOut);
  EXPECT_FLOAT_EQ(widget->GetX(), -100);
}
