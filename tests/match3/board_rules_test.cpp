#include <gtest/gtest.h>

#include "match3/finders/swap_match_finder.h"
#include "match3/game/swap_hint.h"
#include "match3/support/test_board.h"

using Rows = std::vector<std::string>;

TEST(Falls, ChipsFallStraightIntoEmptyTilesAndLand) {
  TestBoard board{"1 2", "_ 3", "_ 4"};
  board.game.SetSideFallAvailable(false);
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Rows(), (Rows{"_ 2", "_ 3", "1 4"}));
  EXPECT_GE(board.env.CueCount(M3Cue::ChipLand), 1);
}

TEST(Falls, ChipsSlideSidewaysPastAHoleOnlyWithSideFalls) {
  for (const bool side : {false, true}) {
    TestBoard board{"1 2 3", "4 . 5", "6 _ 7"};
    board.game.SetSideFallAvailable(side);
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(board.ChipAt({2, 1}) != 0, side) << side;
  }
}

TEST(Falls, AChipUnderAnObstacleNeverFalls) {
  TestBoard board{"1#", "_"};
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Rows(), (Rows{"1", "_"}));
}

TEST(Falls, CreatorsRefillTheBoardFromTheLevelsKinds) {
  TestBoard board{"_* _*", "_ _"};
  ASSERT_TRUE(board.Settle());
  for (const auto& cell : board.level->tile) {
    ASSERT_TRUE(cell->chip);
    EXPECT_GE(cell->chip->cd->id, 1);
    EXPECT_LE(cell->chip->cd->id, 5);
  }
}

TEST(Falls, ALandingChipCompletesACascadeInSwapModeOnly) {
  for (const int mode : {0, 1, 2}) {
    TestBoard board{"1 _ _", "_ 1 1"};
    board.game.SetSideFallAvailable(false);
    board.game.MatchType = mode;
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(board.Score(), mode == 0 ? 30 : 0) << mode;
  }
}

TEST(Layers, EachWearStepSendsOneCoinAndAnUpperLayerGoesWithoutOne) {
  TestBoard board{"1i 1u 2 1r", "5 6 1 7"};
  board.Swap({0, 2}, {1, 2});
  ASSERT_TRUE(board.Settle());
  // Iron wears to red (a coin), the upper layer goes (no coin), red wears to clear (a coin).
  EXPECT_EQ(board.host.coins, 2);
  EXPECT_EQ(board.Tile({0, 0})->td[0]->id, 2);
  EXPECT_EQ(board.Tile({0, 1})->td[1], nullptr);
  EXPECT_EQ(board.Tile({0, 3})->td[0]->id, 1);
  EXPECT_EQ(board.level->TotalCoins, 3);
}

TEST(Layers, UnclearedTilesIsTheSumOfTheBaseLayersYoungerIds) {
  TestBoard board{"1i 2r 3"};
  board.Frame();
  EXPECT_EQ(board.game.UnclearedTiles, 2 + 1);
}

TEST(Layers, ALevelWithoutABoardIsNeverCleared) {
  TestBoard board{". ."};
  board.Frame();
  EXPECT_NE(board.game.UnclearedTiles, 0);
}

TEST(Obstacles, AMatchedChipUnderAChainLosesTheChainAndStays) {
  TestBoard board{"1 2 1 1#", "5 1 6 7"};
  board.game.SetSideFallAvailable(false);
  board.Swap({0, 1}, {1, 1});
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Rows(), (Rows{"_ _ _ 1", "5 2 6 7"}));
  EXPECT_EQ(board.host.effects.chains, 1);
  EXPECT_TRUE(board.Tile({0, 3})->obstacles.empty());
  EXPECT_EQ(board.Score(), 30);
}

TEST(Obstacles, AHitNextToAChestBreaksItAndFreesItsChipIntoAMatch) {
  // The chest's chip takes no part in matches until the chest is broken by the hit beside it.
  TestBoard board{"4 1 6 7", "1 2 1 1$", "8 9 3 4"};
  board.game.SetSideFallAvailable(false);
  board.Swap({0, 1}, {1, 1});
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.host.effects.chests, 1);
  EXPECT_EQ(board.Score(), 40);
  EXPECT_EQ(board.Rows(), (Rows{"_ _ _ _", "4 2 6 7", "8 9 3 4"}));
}

TEST(Obstacles, AChipLandingUnderAChestInALineClearsTheFreeChipsAndBreaksTheChest) {
  TestBoard board{"1 1 1$", "2 3 4"};
  // The chest's chip ends a drop on its cell, beside two of its kind. The line is searched from
  // there: the two free chips go, and the hit on the chest's cell breaks the chest instead.
  const auto chip = board.Chip({0, 2});
  chip->ady = -board.game.tileH;
  chip->SetState(1);
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Rows(), (Rows{"_ _ 1", "2 3 4"}));
  EXPECT_FALSE(board.Tile({0, 2})->isObstacledByChest());
  EXPECT_EQ(board.Score(), 20);
}

TEST(Obstacles, UnknownObstacleIdsAreLeftOutOfTheStack) {
  TestBoard board{"1"};
  board.Tile({0, 0})->SetObstaclesFromString("9|1|77");
  ASSERT_EQ(board.Tile({0, 0})->obstacles.size(), 1u);
  EXPECT_EQ(board.Tile({0, 0})->obstacles[0]->id, 1);
}

TEST(PowerUps, TheRunLengthChoosesThePowerUp) {
  struct Case {
    std::vector<std::string> rows;
    int kind;
  };
  // Five in a row: a cross; four crossing three (six tiles): lightning; two fours: a bomb.
  const Case cases[] = {
      {{"6 7 1 8 9", "1 1 2 1 1"}, TM3ChipData::kCross},
      {{"6 7 1 8 9", "1 1 2 1 7", "6 8 1 9 6", "7 9 1 6 7"}, TM3ChipData::kLightning},
      {{"6 7 1 8 9", "1 1 2 1 7", "6 8 1 9 6", "7 9 1 6 7", "8 6 1 7 8"}, TM3ChipData::kBomb},
  };
  for (const auto& test : cases) {
    TestBoard board(test.rows);
    board.Swap({0, 2}, {1, 2});
    ASSERT_TRUE(board.Settle());
    // The new power-up falls into the tiles that its fantoms left.
    const auto at = board.game.isChipOnBoard(test.kind);
    ASSERT_TRUE(at) << test.rows.size();
    EXPECT_EQ(at->c, 2);
    EXPECT_EQ(board.Score(), 0);
  }
}

TEST(PowerUps, ACrossFiresWhenPickedAndClearsItsFourNeighbours) {
  TestBoard board{"6 2 7", "3 1 4", "8 5 9"};
  board.game.SetSideFallAvailable(false);
  board.Chip({1, 1})->ChangeInto_NOW(GetChipData(board.game, TM3ChipData::kCross));
  board.game.pTile = board.Tile({1, 1});
  board.game.CONTROL_INTERFACE();
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.env.CueCount(M3Cue::Cross), 1);
  EXPECT_EQ(board.Rows(), (Rows{"_ _ _", "6 _ 7", "8 _ 9"}));
  // Chips hit by a power-up score nothing.
  EXPECT_EQ(board.Score(), 0);
}

TEST(PowerUps, ABombSparesOnlyTwoCornersOfItsSquare) {
  TestBoard board{"1 2 3 4 5 6 7", "2 3 4 5 6 7 1", "3 4 5 6 7 1 2", "4 5 6 7 1 2 3",
                  "5 6 7 1 2 3 4", "6 7 1 2 3 4 5", "7 1 2 3 4 5 6"};
  board.game.SetSideFallAvailable(false);
  board.game.Bomb(*board.Tile({3, 3}));
  ASSERT_TRUE(board.Settle());
  int left = 0;
  for (const auto& cell : board.level->tile) left += cell->chip ? 1 : 0;
  EXPECT_EQ(left, 2);
  EXPECT_EQ(board.host.effects.rings, 1);
}

TEST(PowerUps, LightningClearsItsRowAcrossHolesWithTwoBolts) {
  TestBoard board{"1 . 2 3 . 4", "5 5 6 7 7 8"};
  board.game.Lightning(*board.Tile({0, 2}));
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.Rows(), (Rows{"_ . _ _ . _", "5 5 6 7 7 8"}));
  EXPECT_EQ(board.host.effects.bolts, 2);
}

TEST(PowerUps, ThePotionAndTheSmallBombHitTiles) {
  TestBoard board{"1 2 3", "4 5r 6", "7 8 9"};
  board.Tile({1, 1})->FireSmallBombHere();
  // The blast's ring has 18 rays, 20 degrees apart.
  EXPECT_EQ(board.host.effects.lastRingStep, 20);
  ASSERT_TRUE(board.Settle());
  // The four neighbours go after 500 ms; the centre keeps its chip but its tile is worn.
  EXPECT_EQ(board.game.CountAllChips(), 5);
  EXPECT_EQ(board.Score(), 40);
  EXPECT_EQ(board.Tile({1, 1})->td[0]->id, 1);
}

TEST(Moves, TheMoveTestFindsEachKindOfLineAndTheHintOffersIt) {
  struct Case {
    std::vector<std::string> rows;
    bool move;
  };
  const Case cases[] = {
      {{"1 2 3", "4 5 6", "7 8 9"}, false},
      {{"1 2 3", "4 5 6", "1 7 1", "8 1 9"}, true},  // into the gap of a row
      {{"2 3 4 5", "6 7 8 9", "1 1 2 1"}, true},     // the bottom row
      {{"2 3 1", "4 5 6", "7 8 1", "9 2 1"}, true},  // the rightmost column
      {{"1 1 2 1#"}, false},                         // the partner is chained
      {{"1 1 2$ 1"}, false},                         // a chest is no line member
      {{"1 1 2L 1"}, true},                          // a drag may swap with a locked tile
  };
  for (const auto& test : cases) {
    TestBoard board(test.rows);
    EXPECT_EQ(board.game.isAnyMoveAvailable_SWAP(), test.move) << test.rows[0];
    const auto hint = board.game.GetSwapHint();
    EXPECT_EQ(hint != nullptr, test.move) << test.rows[0];
  }
}
