/*
 * Takes single chips through destruction, heat, change, fall, animation, swing and drawing, and
 * checks state, score, cues and images after counted frames. The env holds two clocks, appMs and
 * systemMs, which tests can advance to the exact millisecond. The states met here are 0 at rest, 1
 * falling, 4 waiting to be destroyed, 5 being destroyed and 6 hopping after a landing. ChipLight
 * is static, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include "match3/support/test_board.h"

namespace {

// Frames until the chip has left its tile, at most `budget`.
int FramesUntilGone(TestBoard& board, const std::shared_ptr<TM3Chip>& chip, int budget = 200) {
  // The first frame run counts as 1, so a result of 1 means that a single update was enough; -1
  // means that the budget ran out.
  for (int frame = 1; frame <= budget; ++frame) {
    board.Frame();
    if (!chip->IsOnItsTile()) return frame;
  }
  return -1;
}

}  // namespace

TEST(ChipDestroy, TheBasicDestructionScoresAndLeavesAsADropOrAFlight) {
  TestBoard board{"1 2"};
  const auto chip = board.Chip({0, 0});
  chip->Destroy(0, 0);
  EXPECT_EQ(chip->state, 5);
  EXPECT_EQ(board.env.CueCount(M3Cue::ChipDestroy), 1);
  EXPECT_EQ(FramesUntilGone(board, chip), 1);
  EXPECT_EQ(board.Score(), 10);
  EXPECT_EQ(board.host.drops.Count(), 1);
  int collector = 0;
  // The int only lends a non-null address, so nothing may read it as a TPowerUpObj. The board
  // outlives it, which is why the pointer is cleared at the end.
  board.host.collector = reinterpret_cast<TPowerUpObj*>(&collector);
  board.Chip({0, 1})->Destroy(0, 0);
  board.Frame();
  EXPECT_EQ(board.host.collected, 1);
  // A flight to the collector is worth the same 10 points as a drop.
  EXPECT_EQ(board.Score(), 20);
  board.host.collector = nullptr;
}

TEST(ChipDestroy, BombAndHeatDestructionsAnimateAndScoreNothing) {
  for (const int type : {2, 6}) {
    TestBoard board{"1"};
    const auto chip = board.Chip({0, 0});
    chip->Destroy(0, type);
    float heat = 0;
    int frames = 0;
    // Heat is sampled in each frame because its peak is what tells type 6 from type 2; both take
    // about 29 frames.
    while (chip->IsOnItsTile() && frames < 100) {
      board.Frame();
      heat = std::max(heat, chip->Heat);
      ++frames;
    }
    EXPECT_NEAR(frames, 29, 1) << type;
    EXPECT_EQ(board.Score(), 0);
    EXPECT_EQ(heat > 0.9f, type == 6);
  }
}

TEST(ChipDestroy, AWaitingChipKeepsItsFirstRequestAndWaitsOnTheAppClock) {
  TestBoard board{"1"};
  const auto chip = board.Chip({0, 0});
  chip->Destroy(200, 2);
  // Had this request replaced the first, the chip would go to state 5 without a wait and with type
  // 0.
  chip->Destroy(0, 0);
  EXPECT_EQ(chip->state, 4);
  // Calling update() directly leaves the clock to the test: 199 ms is one short of the delay, and
  // the next millisecond completes it.
  board.env.appMs += 199;
  board.game.update();
  EXPECT_EQ(chip->state, 4);
  board.env.appMs += 1;
  board.game.update();
  EXPECT_EQ(chip->state, 5);
  EXPECT_EQ(chip->destroyType, 2);
}

TEST(ChipDestroy, AnObstacleTakesTheHitAndTheChipRestsOnItsTile) {
  TestBoard board{"1#", "_"};
  const auto chip = board.Chip({0, 0});
  // The chip is put in mid-fall, 20 pixels above its place, so the hit has to stop it and also
  // bring the offset back to 0.
  chip->state = 1;
  chip->ady = -20;
  chip->Destroy(0, 0);
  EXPECT_EQ(chip->state, 0);
  EXPECT_EQ(chip->ady, 0);
  // The hit uses up the obstacle, and the silent destroy cue shows that the chip itself was
  // spared.
  EXPECT_TRUE(board.Tile({0, 0})->obstacles.empty());
  EXPECT_EQ(board.env.CueCount(M3Cue::ChipDestroy), 0);
}

TEST(ChipDestroy, APowerUpChipDestroyedLikeAnyOtherVanishesWithoutFiring) {
  TestBoard board{"1 2 3"};
  const auto chip = board.Chip({0, 1});
  chip->ChangeInto_NOW(GetChipData(board.game, TM3ChipData::kBomb));
  chip->Destroy(0, 0);
  EXPECT_EQ(FramesUntilGone(board, chip), 1);
  EXPECT_EQ(board.Score(), 0);
  EXPECT_TRUE(board.host.drops.IsEmpty());
  EXPECT_EQ(board.env.CueCount(M3Cue::Bomb), 0);
}

TEST(ChipHeat, AHeatedChipDropsOffAboutFiftyFramesLaterAndRunsNoFurther) {
  TestBoard board{"1", "_"};
  const auto chip = board.Chip({0, 0});
  chip->HeatUp();
  const int frames = FramesUntilGone(board, chip);
  EXPECT_NEAR(frames, 50, 1);
  EXPECT_EQ(board.Score(), 0);
  EXPECT_EQ(board.host.drops.Count(), 1);
  // Dropped mid-update, the chip did not go on to fall into the empty tile below.
  EXPECT_EQ(board.ChipAt({1, 0}), 0);
}

TEST(ChipChange, AChangeTakesFiftyOneStepsAndRestartsTowardTheNewestKind) {
  TestBoard board{"1"};
  const auto chip = board.Chip({0, 0});
  chip->ChangeInto(GetChipData(board.game, 2));
  for (int i = 0; i < 30; ++i) board.Frame();
  // Thirty steps of 0.02 have brought the first change to about 0.6; the new one starts again from
  // 0 instead of going on from there.
  chip->ChangeInto(GetChipData(board.game, 3));
  EXPECT_EQ(chip->ChangePer, 0);
  int frames = 0;
  // NextCD stays set until the new kind has been taken, so it marks the end, not ChangePer.
  while (chip->NextCD && frames < 100) {
    board.Frame();
    ++frames;
  }
  // Fifty-one steps of 0.02 in 32 bits reach 1, and one more frame takes the new kind.
  EXPECT_EQ(frames, 52);
  EXPECT_EQ(chip->cd->id, 3);
}

TEST(ChipFall, ASlowFallAcceleratesOnlyWithoutSideFalls) {
  TestBoard board{"1", "_", "_"};
  board.game.SetSlowFallAvailable(true);
  board.game.SetSideFallAvailable(false);
  board.Frame();
  const auto chip = board.Chip({1, 0});
  ASSERT_TRUE(chip);
  EXPECT_EQ(chip->ady, -52);  // the speed starts at 0
  board.Frame();
  // A frame moves the chip by the current speed and then adds 0.5: the first moves it 0 and leaves
  // 0.5, the second moves it 0.5 and leaves 1.
  EXPECT_EQ(chip->ady, -52 + 0.5f);
  EXPECT_EQ(chip->actFallSpeed, 1.0f);
}

TEST(ChipFall, AStepEndsWhenTheOffsetPassesZeroAndTheLandingHops) {
  TestBoard board{"1", "_"};
  board.game.SetSideFallAvailable(false);
  board.Frame();
  const auto chip = board.Chip({1, 0});
  // 52 pixels at 8 a frame: the offset reaches -4 after six steps and passes 0 on the seventh.
  for (int i = 0; i < 5; ++i) board.Frame();
  // The frame that began the fall already took a step, so six are done and the chip is at -4.
  EXPECT_EQ(chip->state, 1);
  board.Frame();
  EXPECT_EQ(chip->state, 6);
  // The landing hop does not count as movement.
  EXPECT_FALSE(board.game.ChipsAreMoving);
  board.Frame();
  // The hop lifts the chip above its place again before it comes to rest.
  EXPECT_LT(chip->ady, 0);
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(chip->state, 0);
}

TEST(ChipAnimation, StepsRunOnTheSystemClockAndAnEmptyAnimationIsAbsent) {
  TestBoard board{"1"};
  auto kind = std::make_shared<TM3ChipData>();
  kind->id = 50;
  for (int i = 0; i < 3; ++i) kind->gfx.push_back(M3LoadImg2("f", 6, false, true));
  auto once = std::make_shared<TM3AnimData>();
  once->id = 2;
  // Image 0 is left out of the steps, so actFrame 0 can only mean that nothing plays.
  once->frame = {1, 2};
  once->frameTime = {100, 100};
  auto empty = std::make_shared<TM3AnimData>();
  empty->id = 3;
  kind->anims = {once, empty};
  kind->standardAnim = 3;
  const auto chip = board.Chip({0, 0});
  chip->SetChipData(kind.get());
  chip->PlayAnim(2, false);
  EXPECT_EQ(chip->actFrame, 1);
  chip->update();
  EXPECT_EQ(chip->actFrame, 1);
  // One millisecond past the step's 100, and on systemMs alone: appMs plays no part in animation.
  board.env.systemMs += 101;
  chip->update();
  EXPECT_EQ(chip->actFrame, 2);
  board.env.systemMs += 101;
  chip->update();  // past the end of a non-looping animation: the last image stays
  EXPECT_EQ(chip->actAnim, nullptr);
  EXPECT_EQ(chip->actFrame, 2);
  chip->update();  // the standard animation has no steps: nothing plays
  EXPECT_EQ(chip->actAnim, nullptr);
  EXPECT_EQ(chip->actFrame, 0);
  // The chip was given a raw pointer to kind, which is destroyed before the board, so it is
  // detached first.
  chip->SetChipData(nullptr);
}

TEST(ChipSwing, ThePickedChipSwingsAndSettlesAtZeroWhenLetGo) {
  TestBoard board{"1"};
  const auto chip = board.Chip({0, 0});
  // Setting pTile is what picks the chip; 80 frames are enough to reach both ends of the swing.
  board.game.pTile = board.Tile({0, 0});
  float low = 0, high = 0;
  for (int i = 0; i < 80; ++i) {
    board.Frame();
    low = std::min(low, chip->rot);
    high = std::max(high, chip->rot);
  }
  EXPECT_EQ(low, -15);
  EXPECT_EQ(high, 15);
  board.game.pTile = nullptr;
  for (int i = 0; i < 20; ++i) board.Frame();
  EXPECT_NEAR(chip->rot, 0, 1e-4);
}

TEST(ChipDrawing, AChangingChipCrossFadesAndABadFrameDrawsNothing) {
  TestBoard board{"1 2"};
  TRecordingCanvas canvas;
  board.env.canvas = &canvas;
  const auto chip = board.Chip({0, 0});
  chip->ChangeInto(GetChipData(board.game, 2));
  // A quarter of the way through, both kinds are drawn, the old one first, with alphas that add up
  // to 1.
  chip->ChangePer = 0.25f;
  chip->draw();
  ASSERT_EQ(canvas.draws.size(), 2u);
  EXPECT_EQ(canvas.draws[0].what, "c1.png");
  EXPECT_FLOAT_EQ(canvas.draws[0].alpha + canvas.draws[1].alpha, 1);
  canvas.draws.clear();
  board.Chip({0, 1})->actFrame = 3;
  board.Chip({0, 1})->draw();
  EXPECT_TRUE(canvas.draws.empty());
  // A chip in a swap is drawn by the swap, at whole pixels.
  board.Chip({0, 1})->actFrame = 0;
  // With the change ended by hand this chip has one image again, so a total of two means that
  // neither chip is drawn both by its tile and by the swap.
  chip->NextCD = nullptr;
  board.Swap({0, 0}, {0, 1});
  board.game.draw();
  EXPECT_EQ(canvas.Count("c1.png") + canvas.Count("c2.png"), 2);
  // The local canvas is destroyed before the board, so the env must stop pointing to it.
  board.env.canvas = &board.env.nullCanvas;
}

TEST(ChipDrawing, TheHeatGlowIsThreeLightsAndTheDestroyLightIsAnAddedCopy) {
  TestBoard board{"1"};
  TRecordingCanvas canvas;
  board.env.canvas = &canvas;
  TM3Chip::ChipLight = M3LoadImg2("light.png", -1, false, true);
  const auto chip = board.Chip({0, 0});
  chip->Heat = 0.5f;
  chip->lightAlpha = 0.5f;
  chip->draw();
  EXPECT_EQ(canvas.Count("light.png"), 3);
  // One image is the chip itself; the other, drawn last, is the copy added at lightAlpha.
  ASSERT_EQ(canvas.Count("c1.png"), 2);
  EXPECT_EQ(canvas.draws.back().blend, M3Blend::Light);
  EXPECT_FLOAT_EQ(canvas.draws.back().alpha, 0.5f);
  TM3Chip::ChipLight = nullptr;
  board.env.canvas = &board.env.nullCanvas;
}

TEST(ChipSparks, HoverSparksComeInBurstsAtMostEveryFiftyMilliseconds) {
  TestBoard board{"1"};
  const auto chip = board.Chip({0, 0});
  for (int i = 0; i < 6; ++i) {
    chip->UpdateSpecialOver_Hammer();
    board.env.appMs += 16;
  }
  // The calls fall at 0, 16, 32, 48, 64 and 80 ms: the first gives a burst, 48 is still too early
  // and 64 gives the second.
  EXPECT_EQ(board.host.effects.sparks, 24);  // two bursts of 12 in 96 ms
}
