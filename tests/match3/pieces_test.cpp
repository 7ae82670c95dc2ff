/*
 * Follows swap pairs, drops, fantoms and swap hints from creation to their end, mostly by counting
 * frames. Pairs advance with the board's frames, drops when the host draws, fantoms in
 * DrawChipFantoms() and a hint when it is drawn or updated. A finished pair, drop or fantom leaves
 * its list, but a pointer kept by the test can still be read. Drops and fantoms also clear the cd
 * of their chip when they end.
 */
#include <gtest/gtest.h>

#include "match3/game/swap_hint.h"
#include "match3/support/test_board.h"

using Rows = std::vector<std::string>;

TEST(SwapPair, TheChipsSlideTwentyFramesOutAndBackWithThePickedOnTopOnTheWayBack) {
  TestBoard board{"1 2", "3 4"};
  board.Swap({0, 0}, {0, 1});
  const auto pair = board.game.pairsList.First();
  int frames = 0;
  while (pair->state == TM3Pair::kStart && frames < 100) {
    board.Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 21);  // twenty frames of slide, one at the end, then the check
  board.Frame();
  // A board of 2 by 2 cannot line up three, so the check turns the pair back.
  EXPECT_EQ(pair->state, TM3Pair::kBack);
  EXPECT_EQ(pair->kolejnosc, 1);
  EXPECT_EQ(board.ChipAt({0, 0}), 1);  // back on their own tiles at once
  ASSERT_TRUE(board.Settle());
  EXPECT_FALSE(board.Chip({0, 0})->HasPair());
}

TEST(SwapPair, AChipTakenAwayWhileItSlidesEndsThePairWithoutASwitch) {
  TestBoard board{"1 2 3", "4 5 6"};
  board.Swap({0, 0}, {0, 1});
  const auto moving = board.Chip({0, 1});
  for (int i = 0; i < 5; ++i) board.Frame();
  // A cascade or a power-up takes the chip off its tile, and another chip falls in.
  moving->DestroyNow();
  const auto newcomer = board.game.CreateChipById(9);
  board.Tile({0, 1})->SetChip(newcomer);
  // Forty frames are well past the 21 of a full slide, so a pair that missed the change would have
  // switched the tiles by now.
  for (int i = 0; i < 40; ++i) board.Frame();
  EXPECT_TRUE(board.game.pairsList.IsEmpty());
  EXPECT_EQ(board.Chip({0, 1}), newcomer);
  EXPECT_EQ(board.ChipAt({0, 0}), 1);
}

TEST(SwapPair, APowerUpInASwapFiresWhateverLinesUpAndIsNotFiredByAPressMidway) {
  TestBoard board{"6 1 7", "8 9 6"};
  board.game.SetSideFallAvailable(false);
  board.Chip({0, 1})->ChangeInto_NOW(GetChipData(board.game, TM3ChipData::kCross));
  board.Swap({0, 1}, {1, 1});
  // A press on the sliding power-up does not fire it there.
  board.game.pTile = board.Tile({0, 1});
  board.game.CONTROL_INTERFACE();
  EXPECT_EQ(board.env.CueCount(M3Cue::Cross), 0);
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.env.CueCount(M3Cue::Cross), 1);
  // The power-up fires from {1, 1}, where the swap took it: row 1 goes, and so does the 9 now
  // above it. The 6 and 7 left in row 0 then fall straight down.
  EXPECT_EQ(board.Rows(), (Rows{"_ _ _", "6 _ 7"}));
}

TEST(SwapPair, TwoChipsOfOneKindSwappedInsideALongRunMakeOnePowerUp) {
  // Both swapped tiles see the same run of six: the first makes the power-up and the second,
  // finding its tile's chip gone, makes none.
  TestBoard board{"1 1 1 1 1 1", "5 6 7 8 9 2"};
  board.Swap({0, 1}, {0, 2});
  ASSERT_TRUE(board.Settle());
  int powerUps = 0;
  for (const auto& cell : board.level->tile) {
    powerUps += cell->chip && cell->chip->cd->IsPowerUp() ? 1 : 0;
  }
  EXPECT_EQ(powerUps, 1);
  // Chips that go into making a power-up score nothing.
  EXPECT_EQ(board.Score(), 0);
}

TEST(SwapPair, BothSidesMatchingDestroyEachTileOnce) {
  TestBoard board{"1 2 2", "2 1 1"};
  board.game.SetSideFallAvailable(false);
  board.Swap({0, 0}, {1, 0});
  ASSERT_TRUE(board.Settle());
  // The swap makes 2 2 2 above 1 1 1, six chips at 10 each; a tile destroyed twice would push the
  // score past 60.
  EXPECT_EQ(board.Score(), 60);
  EXPECT_EQ(board.Rows(), (Rows{"_ _ _", "_ _ _"}));
}

TEST(Drops, ADropBouncesBelowTheScreenFadesAndFreesItsChip) {
  TTestEnv env;
  TM3Game game;
  TTestHost host;
  game.host = &host;
  game.LoadM3ChipsFrom(*RCMFileFromText(kTestCatalogue), false, true);
  const auto chip = game.CreateChipById(1);
  const auto drop = CreateM3Drop(chip, 100, 700, &game, &host.drops);
  ASSERT_TRUE(drop);
  // CreateM3Drop adds the drop to the list itself; without a chip it returns null.
  EXPECT_EQ(host.drops.Count(), 1);
  EXPECT_EQ(CreateM3Drop(nullptr, 0, 0, &game, &host.drops), nullptr);
  int frames = 0;
  bool bounced = false;
  while (!host.drops.IsEmpty() && frames < 2000) {
    host.Draw();
    env.Step();
    // The flag is gathered in each frame, since the drop has left the list by the time the loop
    // ends.
    bounced = bounced || drop->isRotating;
    ++frames;
  }
  EXPECT_TRUE(bounced);
  EXPECT_TRUE(host.drops.IsEmpty());
  EXPECT_EQ(chip->cd, nullptr);
  EXPECT_GT(host.effects.sparks, 0);
}

TEST(Drops, AFadeThatLandsExactlyOnZeroEndsTheDrop) {
  TTestEnv env;
  TM3Game game;
  TTestHost host;
  game.LoadM3ChipsFrom(*RCMFileFromText(kTestCatalogue), false, true);
  for (const float delta : {2.5f, 5.0f, 10.0f}) {
    env.delta = delta;
    const auto drop = CreateM3Drop(game.CreateChipById(1), 0, 0, &game, &host.drops);
    // This starts the fade at once, without a bounce. If the end were tested as below zero only, a
    // fade landing exactly on 0 would leave the drop in the list.
    drop->dAlpha = 0;
    for (int i = 0; i < 30 && !host.drops.IsEmpty(); ++i) host.Draw();
    EXPECT_TRUE(host.drops.IsEmpty()) << delta;
  }
}

TEST(Fantoms, AFantomTurnsOnceAroundItsCentreAndEnds) {
  TTestEnv env;
  TM3Game game;
  game.LoadM3ChipsFrom(*RCMFileFromText(kTestCatalogue), false, true);
  // The list is global, so fantoms left from elsewhere would upset the count below.
  ChipFantomsList.Clear();
  const auto chip = game.CreateChipById(1);
  const auto fantom = CreateM3ChipFantom(chip, 152, 100, 100, 100, 0.025f);
  // A quarter of the way it passes below the centre, at three quarters of the distance.
  for (int i = 0; i < 10; ++i) fantom->Update();
  // Ten updates of 0.025 make 0.25: the start distance of 52 has shrunk to 52 * 0.75 = 39, and a
  // quarter turn puts it all on y.
  EXPECT_NEAR(fantom->x, 100, 0.5);
  EXPECT_NEAR(fantom->y, 100 + 39, 0.5);
  int frames = 10;
  while (!ChipFantomsList.IsEmpty() && frames < 100) {
    DrawChipFantoms();
    ++frames;
  }
  // The turn takes 1 / 0.025 = 40 updates; the margin covers rounding and the closing frame.
  EXPECT_NEAR(frames, 41, 1);
  EXPECT_LE(fantom->per, 1);
  EXPECT_EQ(chip->cd, nullptr);
}

TEST(SwapHint, AHintPointsAlongItsPairFadesInAndOutAndEndsOnAClick) {
  TestBoard board{"2 3 4 5", "6 7 8 9", "1 1 2 1"};
  board.game.draw();  // the chips' drawn positions
  const auto hint = board.game.GetSwapHint();
  ASSERT_TRUE(hint);
  // The only move swaps the last two chips of the bottom row into 1 1 1. The pair lies side by
  // side, hence 0 and 180.
  EXPECT_EQ(board.env.lines.back(), "Mozliwosci: 1");
  EXPECT_EQ(hint->rot1, 0);
  EXPECT_EQ(hint->rot2, 180);
  int frames = 0;
  while (hint->Alpha < 1 && frames < 40) {
    hint->Draw();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  board.env.leftPressed = 1;
  hint->Update();
  board.env.leftPressed = 0;
  EXPECT_EQ(hint->dAlpha, 0);
  frames = 0;
  while (!hint->Draw() && frames < 40) ++frames;
  // Draw() returns true on the frame that ends the fade, and the loop does not count that one, so
  // fading out takes 20 frames like fading in.
  EXPECT_EQ(frames, 19);
  TSwapHint vertical;
  const auto a = board.Chip({0, 0});
  const auto b = board.Chip({1, 0});
  vertical.Set(a, b);
  // With one chip above the other, both angles turn by a quarter.
  EXPECT_EQ(vertical.rot1, 90);
  EXPECT_EQ(vertical.rot2, 270);
}

TEST(SwapHint, AHintTimesOutThreeSecondsAfterItWasMade) {
  TTestEnv env;
  TSwapHint hint;
  hint.x1 = hint.x2 = 10;
  hint.y2 = 52;
  // Set() is not called here, so the time runs from the hint's construction. At exactly 3000 ms it
  // still shows; the limit has to be passed.
  env.appMs += 3000;
  hint.Update();
  EXPECT_EQ(hint.dAlpha, 1);
  env.appMs += 1;
  hint.Update();
  EXPECT_EQ(hint.dAlpha, 0);
}
