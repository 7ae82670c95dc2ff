/*
 * Checks the press logic of a clickable element one update at a time, by setting the mouse's
 * position and left button directly and reading isOver, isHolded and isPressed after each Update.
 * A hold begins when the button is down over the element, goes on wherever the pointer moves, and
 * ends with the release, which counts as a click only over the element. While a hold goes on,
 * isOver stays false. Update tests the pointer against the world position of the previous
 * calculation, so Calculate must run once before the first Update.
 */
#include "app/widgets/ui_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/scene/scene_fixture.h"
#include "app/widgets/ui_light_button.h"

namespace {

// An element at (100, 50) of 40 × 20 whose UpdateUI calls are counted.
class TCountingButton : public TUIObject {
 public:
  int uiUpdates = 0;
  void UpdateUI() override { ++uiUpdates; }
};

// The first three fields are the input of one update, the last three the state expected after it.
struct Step {
  float x, y;
  bool down;
  bool over, held, pressed;
};

class PressLogic : public SceneFixture {
 protected:
  std::shared_ptr<TCountingButton> button = std::make_shared<TCountingButton>();
  void SetUp() override {
    SceneFixture::SetUp();
    button->SetXY(100, 50);
    button->w = 40;
    button->h = 20;
    button->isAvailableForClicking = true;
    button->Calculate();
  }
  void Frame(float px, float py, bool down) {
    mouse->x = px;
    mouse->y = py;
    mouse->leftHolded = down;
    button->Update();
  }
  void Play(const std::vector<Step>& steps) {
    int i = 0;
    for (const auto& step : steps) {
      Frame(step.x, step.y, step.down);
      EXPECT_EQ(button->isOver, step.over) << "step " << i;
      EXPECT_EQ(button->isHolded, step.held) << "step " << i;
      EXPECT_EQ(button->isPressed, step.pressed) << "step " << i;
      ++i;
    }
  }
};

}  // namespace

TEST_F(PressLogic, AClickCompletesOnReleaseOverTheElement) {
  // The update that starts the hold still reports over, and later held ones do not. The release
  // gives pressed for a single update without over, and over comes back in the next.
  Play({{0, 0, false, false, false, false},
        {120, 60, false, true, false, false},
        {120, 60, true, true, true, false},
        {125, 60, true, false, true, false},   // held: no over
        {125, 60, false, false, false, true},  // released over: one click
        {125, 60, false, true, false, false}});
}

TEST_F(PressLogic, APressDraggedOntoTheElementClicksIt) {
  // The hold starts from the button being down, not from the moment it goes down, so a press made
  // elsewhere counts once the pointer arrives.
  Play({{0, 0, true, false, false, false},
        {120, 60, true, true, true, false},
        {120, 60, false, false, false, true}});
}

TEST_F(PressLogic, ReleasingOutsideEndsTheHoldSilently) {
  Play({{120, 60, true, true, true, false},
        {300, 300, true, false, true, false},
        {300, 300, false, false, false, false},
        {300, 300, false, false, false, false}});
}

TEST_F(PressLogic, MovingOutAndBackBeforeReleasingStillClicks) {
  // Coming back does not restore over during the hold; only the pointer's place at the release
  // decides the click.
  Play({{120, 60, true, true, true, false},
        {0, 0, true, false, true, false},
        {130, 65, true, false, true, false},
        {130, 65, false, false, false, true}});
}

TEST_F(PressLogic, BothEdgesCountAsInside) {
  // The rectangle runs from 100 to 140 and from 50 to 70 with both ends included, so (140, 70) is
  // inside and 140.01 is outside.
  Play({{140, 70, false, true, false, false},  // right and bottom edges
        {100, 50, false, true, false, false},  // the corner
        {140.01f, 70, false, false, false, false},
        {99.99f, 50, false, false, false, false}});
  // Because both ends count, an element of no size still reacts at exactly its own point.
  button->w = 0;
  button->h = 0;
  Play({{100, 50, false, true, false, false}, {100.5f, 50, false, false, false, false}});
}

TEST_F(PressLogic, InactiveOrUnclickableElementsNeverReactButStillRunUpdateUI) {
  button->Deactivate();
  Play({{120, 60, true, false, false, false}, {120, 60, false, false, false, false}});
  button->Activate();
  button->isAvailableForClicking = false;
  Play({{120, 60, true, false, false, false}});
  // Two updates while inactive and one while unclickable make three.
  EXPECT_EQ(button->uiUpdates, 3);
}

TEST_F(PressLogic, AnElementDeactivatedWhileHeldStaysHeld) {
  Play({{120, 60, true, true, true, false}});
  // Press logic is skipped while the element is inactive, so the release goes unseen and the hold
  // stays. The first update after Activate finds the button up over the element and completes the
  // click then.
  button->Deactivate();
  Play({{120, 60, false, false, true, false}});
  button->Activate();
  Play({{120, 60, false, false, false, true}});
}

TEST_F(PressLogic, ClearingMidHoldNeedsAnUpdateOverTheElementToHoldAgain) {
  Play({{120, 60, true, true, true, false}});
  button->Clear();
  // Clear drops the hold, and with the pointer elsewhere the button being down does not bring it
  // back. Over the element, as in the second half, the next update starts a new hold that can
  // click.
  Play({{0, 0, true, false, false, false},
        {0, 0, false, false, false, false}});  // no click: never held again
  Play({{120, 60, true, true, true, false}});
  button->Clear();
  Play({{120, 60, true, true, true, false}, {120, 60, false, false, false, true}});
}

TEST_F(PressLogic, TheHitRectangleFollowsLastUpdatesWorldPosition) {
  button->SetXY(500, 500);  // takes effect after this update's press logic
  // The first step still hits the old place and then moves the rectangle to (500, 500), so the
  // second step at the same point misses.
  Play({{120, 60, false, true, false, false}, {120, 60, false, false, false, false}});
  Play({{520, 510, false, true, false, false}});
}

TEST_F(PressLogic, OverlappingElementsBothClick) {
  auto other = std::make_shared<TCountingButton>();
  other->SetXY(110, 55);
  other->w = 40;
  other->h = 20;
  other->isAvailableForClicking = true;
  other->Calculate();
  for (bool down : {true, false}) {
    mouse->x = 120;
    mouse->y = 60;
    mouse->leftHolded = down;
    // Neither element takes the press away from the other: both see the same mouse state and each
    // completes its own click.
    button->Update();
    other->Update();
  }
  EXPECT_TRUE(button->isPressed);
  EXPECT_TRUE(other->isPressed);
}

TEST_F(PressLogic, LightButtonGlowRisesOneUpdateLateAndIsCutByAClick) {
  auto light = CreateUILightButton(CreateImage(40, 20), 100, 50, nullptr, 0.5f);
  light->Calculate();
  const auto frame = [&](bool down) {
    mouse->x = 110;
    mouse->y = 60;
    mouse->leftHolded = down;
    light->Update();
  };
  // The glow moves before the press logic sets over, so this update leaves it at 0. After that it
  // gains 0.05 an update: (11 - 1) * 0.05 = 0.5 after update 11, and the full 1.0 after update 21,
  // where it stops.
  frame(false);
  EXPECT_FLOAT_EQ(light->o, 0);
  frame(false);
  EXPECT_FLOAT_EQ(light->o, 0.05f);
  for (int update = 3; update <= 11; ++update) frame(false);
  EXPECT_NEAR(light->o, 0.5f, 1e-5);
  for (int update = 12; update <= 21; ++update) frame(false);
  EXPECT_EQ(light->o, 1.0f);
  frame(true);  // the hold begins over the button
  frame(true);  // held: no over, so the target drops
  EXPECT_FLOAT_EQ(light->o, 1.0f);
  // The target dropped in the update before, so the glow falls only now, by one step to 0.95. The
  // release then sets it straight to 0 within its own update instead of fading on to 0.9.
  frame(true);
  EXPECT_FLOAT_EQ(light->o, 0.95f);
  frame(false);  // the click cuts the glow
  EXPECT_EQ(light->o, 0);
}
