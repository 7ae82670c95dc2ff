/*
 * Builds tiny boards from rows of text and checks edge cases: obstructed tiles, drops, dead-end
 * routes, locked pairs and levels without chip kinds. Input is written into the board's env first,
 * and the next Frame() or CHEATS() call reads it.
 */
#include <gtest/gtest.h>

#include "match3/support/test_board.h"

using Rows = std::vector<std::string>;

TEST(BoardSafety, AChipThatComesToRestOnAnObstacledTileDoesNotSlideOut) {
  // The 1 falls into the chained tile below it; with a hole beneath, it may not slip sideways.
  TestBoard board{"1 _", "_# _", ". _"};
  ASSERT_TRUE(board.Settle());
  // The free tile at {2, 1} is where a slip would have ended, so the 1 staying in the middle row
  // is the point.
  EXPECT_EQ(board.Rows(), (Rows{"_ _", "1 _", ". _"}));
}

TEST(BoardSafety, ATileDropsItsChipFromItsPlaceOnScreen) {
  TestBoard board{"1 2"};
  board.level->mx = 100;
  board.level->my = 50;
  board.Tile({0, 1})->DropChip();
  ASSERT_EQ(board.game.dropsList.Count(), 1);
  const auto drop = board.game.dropsList.First();
  // Column 1 puts the tile at 100 + 52 = 152 and row 0 leaves y at 50, so the level's offset must
  // be included.
  EXPECT_NEAR(drop->x, 152, 2.5);  // one update of drift from the tile's centre
  EXPECT_NEAR(drop->y, 49, 0.5);
}

TEST(BoardSafety, ARouteWithADeadEndStopsWhereItEnds) {
  TestBoard board{"1"};
  const auto level = CreateM3LevelFrom(*RCMFileFromText(R"(level {
 data {
  size = 2, 3
 }
 tile {
  row0 = "1 0 0 2", "1 0 0 1", "1"
  row1 = "1", "1", "1 0 0 3"
 }
}
)"),
                                       &board.game, 1);
  EXPECT_EQ(level->At(0, 0)->traceN, 1);
  EXPECT_EQ(level->At(0, 1)->traceN, 2);
  EXPECT_EQ(level->At(0, 1)->nextTile, nullptr);
  // A tile that the route does not reach keeps 0, although its fourth field is set.
  EXPECT_EQ(level->At(1, 2)->traceN, 0);
}

TEST(BoardSafety, TwoTilesThatNeitherCanBePickedAreNoMove) {
  TestBoard locked{"1 1 2L 1L"};
  // Swapping the last two chips would line up 1 1 1, but both stand on locked tiles.
  EXPECT_FALSE(locked.game.isAnyMoveAvailable_SWAP());
  EXPECT_EQ(locked.game.GetSwapHint(), nullptr);
}

TEST(BoardSafety, ACreatorOnALevelWithoutKindsMakesNothing) {
  // Blanks alone give an empty list of kinds, so the creator has nothing to pick from.
  TestBoard board({"_*", "_"}, 1, "  ");
  ASSERT_TRUE(board.level->availableChips.IsEmpty());
  for (int i = 0; i < 10; ++i) board.Frame();
  EXPECT_EQ(board.game.CountAllChips(), 0);
  board.env.cheats = true;
  board.Tile({1, 0})->SetChip(board.game.CreateChipById(3));
  board.Point({1, 0});
  board.Frame();
  board.env.keys[M3Key::N] = 1;
  board.game.CHEATS();
  EXPECT_EQ(board.ChipAt({1, 0}), 3);
}

TEST(Cheats, NStepsThroughTheLevelsKindsAndTheDigitsMorphIntoPowerUps) {
  TestBoard board({"5 1"}, 1, "1 2 5");
  board.env.cheats = true;
  board.Point({0, 0});
  board.Frame();
  board.env.keys[M3Key::N] = 1;
  board.game.CHEATS();
  EXPECT_EQ(board.ChipAt({0, 0}), 1);  // after the last listed kind comes the first
  board.env.keys[M3Key::Three] = 1;
  board.game.CHEATS();
  // A digit only sets NextCD; cd changes when the morph ends.
  EXPECT_EQ(board.Chip({0, 0})->NextCD->id, TM3ChipData::kBomb);
  board.env.cheats = false;
  board.env.keys[M3Key::N] = 1;
  board.game.CHEATS();
  EXPECT_EQ(board.env.keys[M3Key::N], 1);  // not read without the cheats marker
}
