#include <gtest/gtest.h>

#include "match3/support/test_board.h"

using Rows = std::vector<std::string>;

namespace {

// One frame with the left button as given: pressed this frame and held.
void Press(TestBoard& board, TCell at, bool pressed, bool held) {
  board.Point(at);
  board.env.leftPressed = pressed ? 1 : 0;
  board.env.leftHolded = held;
  board.Frame(true);
}

}  // namespace

TEST(SwapInput, ClickClickSwapsNeighboursAndADragNeedsMoreThanTheThreshold) {
  TestBoard board{"1 2 1 1", "5 6 7 8"};
  Press(board, {0, 1}, true, true);
  Press(board, {0, 1}, false, false);  // released without a drag: the pick stays
  EXPECT_EQ(board.game.pTile, board.Tile({0, 1}));
  Press(board, {1, 3}, true, true);  // not a neighbour: the pick moves
  Press(board, {1, 3}, false, false);
  EXPECT_EQ(board.game.pTile, board.Tile({1, 3}));
  board.env.rightPressed = 1;
  board.Frame(true);
  board.env.rightPressed = 0;
  EXPECT_EQ(board.game.pTile, nullptr);
  // A drag of exactly the threshold does nothing; one pixel more swaps to the left.
  Press(board, {0, 1}, true, true);
  board.env.mouseX = 52 - 16;
  board.env.leftPressed = 0;
  board.Frame(true);
  EXPECT_TRUE(board.game.pairsList.IsEmpty());
  board.env.mouseX = 52 - 17;
  board.Frame(true);
  EXPECT_EQ(board.game.pairsList.Count(), 1);
  board.env.MouseClear();
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Rows(), (Rows{"2 _ _ _", "5 6 7 8"}));
  EXPECT_EQ(board.Score(), 30);
}

TEST(SwapInput, AClickOnAMovingChipKeepsThePickAndALockedTileCannotBePicked) {
  TestBoard board{"1 2L", "_ 3"};
  Press(board, {0, 1}, true, false);
  EXPECT_EQ(board.game.pTile, nullptr);
  Press(board, {0, 0}, true, true);
  Press(board, {0, 0}, false, false);
  Press(board, {1, 0}, true, true);  // the chip left (0, 0) and is still falling
  EXPECT_TRUE(board.game.pairsList.IsEmpty());
}

TEST(ChainInput, ThreeChipsOfAKindAnywhereAreClearedAndTwoAreDropped) {
  TestBoard board{"1 2 1", "3 1 4"};
  board.game.MatchType = 1;
  Press(board, {0, 0}, true, true);
  Press(board, {0, 2}, false, true);
  Press(board, {0, 1}, false, true);  // another kind counts for nothing
  Press(board, {0, 0}, false, true);  // back over the second-to-last drops the last
  EXPECT_EQ(board.game.chainList->Count(), 1);
  Press(board, {0, 2}, false, true);
  Press(board, {1, 1}, false, true);
  Press(board, {1, 1}, false, false);
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Score(), 30);
  TestBoard two{"1 1 2"};
  two.game.MatchType = 1;
  Press(two, {0, 0}, true, true);
  Press(two, {0, 1}, false, true);
  Press(two, {0, 1}, false, false);
  ASSERT_TRUE(two.Settle());
  EXPECT_EQ(two.Score(), 0);
}

TEST(GroupInput, AClickOnAHighlightedGroupOfThreeClearsIt) {
  TestBoard board{"1 1 2", "3 1 2", "4 5 6"};
  board.game.MatchType = 2;
  Press(board, {0, 0}, false, false);
  EXPECT_EQ(board.game.groupList->Count(), 3);
  Press(board, {0, 2}, false, false);  // a pair of 2s never highlights
  EXPECT_EQ(board.game.groupList->Count(), 0);
  Press(board, {1, 1}, false, false);
  Press(board, {1, 1}, true, false);
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Score(), 30);
}
