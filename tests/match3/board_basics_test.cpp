/*
 * Plays single swaps on small boards written as rows of text, lets each board settle and compares
 * the rows and score left behind.
 */
#include <gtest/gtest.h>

#include "match3/support/test_board.h"

using Rows = std::vector<std::string>;

TEST(Swap, FiveInARowLeavesACross) {
  TestBoard board{"3 4 1 5 3", "1 1 2 1 1"};
  board.Swap({0, 2}, {1, 2});
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.ChipAt({1, 2}), TM3ChipData::kCross);
  // Chips fed into a new power-up score nothing, while a plain clear of four scores 4 * 10 = 40 in
  // the next test.
  EXPECT_EQ(board.Score(), 0);
  // The four fed chips spiral into the cross; the chips above fall into their tiles.
  EXPECT_EQ(board.Rows(), (Rows{"_ _ 2 _ _", "3 4 101 5 3"}));
}

TEST(Swap, FourInARowAreClearedAndScoreTenEach) {
  TestBoard board{"3 4 1 5 3", "1 1 2 1 6"};
  board.Swap({0, 2}, {1, 2});
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Score(), 40);
  EXPECT_EQ(board.Rows(), (Rows{"_ _ _ _ 3", "3 4 2 5 6"}));
}

TEST(Swap, ASwapThatLinesUpNothingSlidesBack) {
  TestBoard board{"1 2 3", "4 5 6"};
  board.Swap({0, 0}, {0, 1});
  EXPECT_EQ(board.game.pairsList.Count(), 1);
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Rows(), (Rows{"1 2 3", "4 5 6"}));
  EXPECT_EQ(board.Score(), 0);
}
