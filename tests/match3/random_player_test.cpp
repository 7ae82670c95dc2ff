/*
 * Plays sixty random boards with random timing, pointer and clicks, lets each one come to rest,
 * and checks what is left. RandomBoard writes a board as text for TestBoard. After Settle, each
 * chip's links are checked, and the game's own move search must agree with BruteForceMove, which
 * judges every swap with LineThrough. One generator with a fixed seed feeds both boards and play,
 * so adding, removing or reordering a single draw changes everything that follows it.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "match3/support/test_board.h"

namespace {

// A board of random shape and content: holes, chains, chests, locks, worn layers and a
// creator at the top of every column.
std::vector<std::string> RandomBoard(std::mt19937& random) {
  const int rows = std::uniform_int_distribution<int>(3, 9)(random);
  const int cols = std::uniform_int_distribution<int>(3, 9)(random);
  std::vector<std::string> board;
  std::vector<bool> topDone(static_cast<std::size_t>(cols), false);
  for (int r = 0; r < rows; ++r) {
    std::string row;
    for (int c = 0; c < cols; ++c) {
      if (c) row += ' ';
      const int roll = std::uniform_int_distribution<int>(0, 99)(random);
      if (roll < 8) {
        row += '.';
        continue;
      }
      // Rolls 8 to 11 make a tile without a chip and the rest a kind from 1 to 5: a roll of 12
      // gives 1 + 12 % 5 = 3.
      std::string cell = roll < 12 ? "_" : std::to_string(1 + roll % 5);
      // The creator goes on the first cell of the column that is not a hole, which may lie below
      // row 0. A column of holes gets none.
      if (!topDone[static_cast<std::size_t>(c)]) {
        cell += '*';
        topDone[static_cast<std::size_t>(c)] = true;
      }
      // A single roll over separate bands gives a cell at most one extra; 40 and above, 60 rolls
      // in 100, leaves it plain.
      const int extra = std::uniform_int_distribution<int>(0, 99)(random);
      if (extra < 8) cell += '#';
      if (extra >= 8 && extra < 12) cell += '$';
      if (extra >= 12 && extra < 15) cell += 'L';
      if (extra >= 15 && extra < 30) cell += 'r';
      if (extra >= 30 && extra < 36) cell += 'i';
      if (extra >= 36 && extra < 40) cell += 'u';
      row += cell;
    }
    board.push_back(row);
  }
  return board;
}

// Whether a line of three equal kinds, none on a chest, runs through (r, c).
bool LineThrough(const TestBoard& board, int r, int c) {
  const auto kind = [&](int row, int col) {
    const auto tile = board.Tile({row, col});
    // Off the board, a hole and a chest all read as -1, so they never join a line. A chained or
    // locked chip still counts.
    if (!tile || !tile->chip || !tile->chip->cd || tile->isObstacledByChest()) return -1;
    return tile->chip->cd->id;
  };
  const int id = kind(r, c);
  if (id < 0) return false;
  for (const auto& step : {std::pair{0, 1}, std::pair{1, 0}}) {
    // The three starts cover each window of three that holds the cell: for column 4 these are 2 to
    // 4, 3 to 5 and 4 to 6.
    for (int start = -2; start <= 0; ++start) {
      bool line = true;
      for (int k = start; k < start + 3; ++k) {
        if (kind(r + step.first * k, c + step.second * k) != id) line = false;
      }
      if (line) return true;
    }
  }
  return false;
}

// Every swap a player could try, tried by brute force over the whole board.
bool BruteForceMove(TestBoard& board) {
  const auto& level = *board.level;
  for (int r = 0; r < level.rows; ++r) {
    for (int c = 0; c < level.cols; ++c) {
      // Right and down are enough, as a swap to the left or up is the same pair met from the other
      // cell.
      for (const auto& step : {std::pair{0, 1}, std::pair{1, 0}}) {
        const auto a = board.Tile({r, c});
        const auto b = board.Tile({r + step.first, c + step.second});
        if (!a || !b || !a->chip || !b->chip) continue;
        if (a->isObstaclesBlocking() || b->isObstaclesBlocking()) continue;
        // One chip that can be picked is enough, since the player may start the swap from either
        // side.
        if (!a->isAvailableForPick() && !b->isAvailableForPick()) continue;
        // Only the tiles' chip pointers trade places, which is all LineThrough reads. They must be
        // traded back before any return, or the search would alter the board it judges.
        std::swap(a->chip, b->chip);
        const bool move = LineThrough(board, a->r, a->c) || LineThrough(board, b->r, b->c);
        std::swap(a->chip, b->chip);
        if (move) return true;
      }
    }
  }
  return false;
}

// Checks the link between chip and tile from both ends: the set refuses a chip met a second time,
// and the chip must name the tile that holds it. Call it only once the board has settled, as a
// chip still moving would fail the state and offset checks.
void ExpectEveryChipOnExactlyOneTileAtRest(const TestBoard& board) {
  std::set<const TM3Chip*> seen;
  for (const auto& cell : board.level->tile) {
    if (!cell->chip) continue;
    EXPECT_TRUE(seen.insert(cell->chip.get()).second) << "a chip on two tiles";
    EXPECT_EQ(cell->chip->Tile(), cell);
    EXPECT_EQ(cell->chip->state, 0);
    EXPECT_FALSE(cell->chip->HasPair());
    EXPECT_EQ(cell->chip->adx, 0);
    EXPECT_EQ(cell->chip->ady, 0);
    EXPECT_TRUE(cell->chip->cd);
  }
}

}  // namespace

TEST(RandomPlayer, VariedBoardsPlayedWildlySettleSoundly) {
  std::mt19937 random(20261228);
  int score = 0;
  int withMoves = 0;
  for (int round = 0; round < 60; ++round) {
    TestBoard board(RandomBoard(random), 1000 + static_cast<std::uint64_t>(round));
    // Of every seven rounds, five play match type 0, one type 1 and one type 2; round 12 gives 12
    // % 7 = 5, so type 1.
    board.game.MatchType = round % 7 == 5 ? 1 : round % 7 == 6 ? 2 : 0;
    const int frames = 400;
    for (int frame = 0; frame < frames; ++frame) {
      board.env.delta = std::uniform_real_distribution<float>(0, 10)(random);
      // Both bounds are inclusive, so the pointer also lands one cell outside each edge.
      const int r = std::uniform_int_distribution<int>(-1, board.level->rows)(random);
      const int c = std::uniform_int_distribution<int>(-1, board.level->cols)(random);
      board.Point({r, c});
      // Half a tile is 26 pixels, so a shift of up to 30 can put the pointer over a neighbour of
      // (r, c).
      board.env.mouseX += std::uniform_real_distribution<float>(-30, 30)(random);
      board.env.mouseY += std::uniform_real_distribution<float>(-30, 30)(random);
      const int action = std::uniform_int_distribution<int>(0, 9)(random);
      // Actions 0 to 2 press and hold, 3 to 5 only hold, 9 presses the right button, and 8 turns
      // the chip into a power-up in whatever state it is.
      board.env.leftPressed = action < 3 ? 1 : 0;
      board.env.leftHolded = action < 6;
      board.env.rightPressed = action == 9 ? 1 : 0;
      if (action == 8 && board.Chip({r, c})) {
        const int kind = 101 + std::uniform_int_distribution<int>(0, 2)(random);
        board.Chip({r, c})->ChangeInto(GetChipData(board.game, kind));
      }
      board.Frame(true);
      board.game.CHEATS();
    }
    // A leftover delta of 0.05 would add int(0.83) = 0 ms a frame, and the clocks would stand
    // still while settling.
    board.env.delta = 1;
    board.env.MouseClear();
    ASSERT_TRUE(board.Settle(20000)) << "round " << round;
    ExpectEveryChipOnExactlyOneTileAtRest(board);
    const bool move = board.game.isAnyMoveAvailable_SWAP();
    EXPECT_EQ(move, BruteForceMove(board)) << "round " << round;
    score += board.Score();
    withMoves += move ? 1 : 0;
  }
  // The play was real: chips were cleared, and boards both with and without a move settled.
  EXPECT_GT(score, 1000);
  // These bounds make sure that the comparison with BruteForceMove met both answers.
  EXPECT_GT(withMoves, 5);
  EXPECT_LT(withMoves, 60);
}
