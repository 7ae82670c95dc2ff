/*
 * Steps the level's captions through time by hand: a test adds captions, moves the fixture's clock
 * and calls DrawCaptions, which takes a caption from one phase to the next. The captions share
 * CaptionsList, so its count shows which of them have left.
 */
#include "level/captions/end_captions.h"
#include "level/captions/phased_captions.h"
#include "support/level_fixture.h"

namespace {

using Captions = LevelScreen;

TEST_F(Captions,
       APerOnASharedBoundBelongsToTheEarlierPhaseAndAnEndedCaptionLeavesAfterOneMoreFrame) {
  auto ready = std::make_shared<TBeginCaption>();
  AddCaption(ready);
  DrawCaptions(nullptr);
  EXPECT_EQ(ready->BeginTime, 0);  // still waiting for its start
  clock->now += 750;
  DrawCaptions(nullptr);
  ASSERT_NE(ready->BeginTime, 0);
  struct TStep {
    int after;
    float x;
    float alpha;
  };
  // The waits add up, so the caption is checked 750, 2250 and 3000 after the draw that started it;
  // at 3000 it has faded out but is still listed.
  for (const TStep& step : {TStep{750, 462, 1}, TStep{1500, 562, 1}, TStep{750, 1512, 0}}) {
    clock->now += step.after;
    DrawCaptions(nullptr);
    EXPECT_FLOAT_EQ(ready->x, step.x) << step.after;
    EXPECT_FLOAT_EQ(ready->alpha, step.alpha) << step.after;
  }
  EXPECT_EQ(CaptionsList.Count(), 1);
  DrawCaptions(nullptr);
  EXPECT_TRUE(CaptionsList.IsEmpty());
}

TEST_F(Captions, TheGoSoundNeedsASpinInUpdateRightBeforeTheWait) {
  auto go = std::make_shared<TBeginGoCaption>();
  AddCaption(go);
  clock->now += 3000;
  DrawCaptions(nullptr);
  EXPECT_EQ(go->LastUpdated, 1);
  clock->now += 1100;
  DrawCaptions(nullptr);
  EXPECT_EQ(go->LastUpdated, 2);
  // At a very low frame rate the spin-in passes straight to the spin-out: no wait, no sound.
  auto late = std::make_shared<TBeginGoCaption>();
  AddCaption(late);
  clock->now += 3000;
  DrawCaptions(nullptr);
  // A step of 1500, against 1100 above, jumps over the wait phase, so LastUpdated stays at 1.
  clock->now += 1500;
  DrawCaptions(nullptr);
  EXPECT_EQ(late->LastUpdated, 1);
}

TEST_F(Captions, TimesUpAndNoMatchStayListedAndAnEmptySlotDrawsNothing) {
  CreateLoseCaption();
  CreateNoMovesCaption();
  CreateNoMovesCaption();
  CreateCashCaption(100, 100);  // slot 7 stays empty
  for (int i = 0; i < 4; ++i) {
    clock->now += 1600;
    DrawCaptions(nullptr);
  }
  ASSERT_EQ(CaptionsList.Count(), 3);
  auto it = CaptionsList.begin();
  EXPECT_FLOAT_EQ((*it)->alpha, 1);
  // The second entry has faded to nothing and still holds its place in the list.
  ++it;
  EXPECT_NEAR((*it)->alpha, 0, 1e-6);
}

TEST_F(Captions, ALevelStartQueuesGetReadyAndGoAndAPreparationEmptiesTheList) {
  // If this caption stayed listed, the count below would be three.
  CreateWinCaption();
  Enter({"1 2 3", "2 3 1", "3 1 2"});
  ASSERT_EQ(CaptionsList.Count(), 2);
  EXPECT_TRUE(dynamic_cast<TBeginCaption*>(CaptionsList.begin()->get()));
}

}  // namespace
