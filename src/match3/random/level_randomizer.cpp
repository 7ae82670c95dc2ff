/*
 * Draws a random board outline and marks its creators. CreateM3Random_Level sets the shared size,
 * starts four walks in turn and lets AddMove and AddMoveDir advance them through actR and actC,
 * stamping tiles on the way. The creators are marked last, because they depend on the finished
 * outline. The helpers rely on rows and cols matching the grid they are given.
 */
#include "match3/random/level_randomizer.h"

#include <algorithm>

#include "match3/support/m3_env.h"

int M3Randomizer::minLength = 0;
int M3Randomizer::maxLength = 0;
int M3Randomizer::rows = 0;
int M3Randomizer::cols = 0;
int M3Randomizer::actR = 0;
int M3Randomizer::actC = 0;

TRandGrid RandomizeLevelShape(int rows, int cols) {
  return M3Randomizer::CreateM3Random_Level(rows, cols);
}

TRandGrid M3Randomizer::CreateM3Random_EmptyArray(int newRows, int newCols) {
  TRandGrid grid(static_cast<std::size_t>(std::max(newRows, 0)));
  for (auto& row : grid) {
    // Each cell gets an object of its own. Copying the grid copies only the pointers, so both
    // copies share their cells.
    for (int c = 0; c < newCols; ++c) row.push_back(std::make_shared<TRandTile>());
  }
  return grid;
}

TRandGrid M3Randomizer::CreateM3Random_Level(int newRows, int newCols) {
  TM3Env& env = M3Env();
  rows = std::max(newRows, 0);
  cols = std::max(newCols, 0);
  minLength = env.Rand(rows / 3, rows);
  maxLength = rows;
  TRandGrid grid = CreateM3Random_EmptyArray(rows, cols);
  // AddMoveDir clamps to rows - 1 and cols - 1, which needs at least one row and one column.
  if (rows == 0 || cols == 0) return grid;
  // Each line gives the row range and the column range of a start: bottom, top, right, left. In a
  // one-row grid a start row may be -1 or 1; the first step clamps it into the grid.
  const int starts[4][4] = {{rows - 2, rows - 1, 0, cols - 1},
                            {0, 1, 0, cols - 1},
                            {0, rows - 1, cols - 2, cols - 1},
                            {0, rows - 1, 0, 1}};
  for (const auto& start : starts) {
    actR = env.Rand(start[0], start[1]);
    actC = env.Rand(start[2], start[3]);
    // An 8 by 8 grid gets 32 steps for each walk.
    for (int step = 0; step < 2 * (rows + cols); ++step) AddMove(grid, actR, actC);
  }
  CreateM3Random_Creators(grid);
  return grid;
}

void M3Randomizer::AddMove(TRandGrid& grid, int r, int c) {
  static constexpr int kSteps[8][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                       {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  const int draw = M3Env().Rand(1, 8);
  AddMoveDir(grid, kSteps[draw - 1][0], kSteps[draw - 1][1], r, c);
}

void M3Randomizer::AddMoveDir(TRandGrid& grid, int dr, int dc, int r, int c) {
  // A step over the edge is held on that axis only: from row 0, column 3, the step (-1, 1) leads
  // to row 0, column 4. Successive centres lie at most one cell apart, so the blocks of one walk
  // form a connected patch.
  const int nr = std::clamp(r + dr, 0, rows - 1);
  const int nc = std::clamp(c + dc, 0, cols - 1);
  for (int br = nr - 1; br <= nr + 1; ++br) {
    for (int bc = nc - 1; bc <= nc + 1; ++bc) {
      if (br >= 0 && br < rows && bc >= 0 && bc < cols) {
        grid[static_cast<std::size_t>(br)][static_cast<std::size_t>(bc)]->id = 1;
      }
    }
  }
  actR = nr;
  actC = nc;
}

// Outside the grid, the space above and to the sides counts as empty and the space below as
// filled.
bool M3Randomizer::TileIsEmpty(const TRandGrid& grid, int r, int c) {
  if (r < 0 || c < 0 || c > cols - 1) return true;
  if (r > rows - 1) return false;
  return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->id == 0;
}

void M3Randomizer::CreateM3Random_Creators(TRandGrid& grid) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      auto& cell = *grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (cell.id == 0) continue;
      // The diagonal cells count too: a tile at row 3, column 4 is no creator if only row 2,
      // column 5 is filled.
      if (r == 0 || (TileIsEmpty(grid, r - 1, c - 1) && TileIsEmpty(grid, r - 1, c) &&
                     TileIsEmpty(grid, r - 1, c + 1))) {
        cell.creator = 1;
      }
    }
  }
}

// Fills one vertical bar in each column, moving its top and its length by one row from column to
// column within limits, which gives a band with uneven edges. It uses the size and length limits
// that CreateM3Random_Level sets.
void M3Randomizer::CreateM3Random_Verticals(TRandGrid& grid) {
  if (rows == 0 || cols == 0) return;
  TM3Env& env = M3Env();
  int length = env.Rand(minLength, maxLength);
  int top = env.Rand(0, std::max(rows - 2, 0));
  for (int c = 0; c < cols; ++c) {
    // Cells outside the grid (a one-row grid's top row of -1) are skipped.
    for (int r = top; r < top + length; ++r) {
      if (r >= 0 && r < rows)
        grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->id = 1;
    }
    length += env.Rand(0, 1) == 0 ? -1 : 1;
    length = std::clamp(length, 2, std::max(rows - 1, 2));
    top += env.Rand(0, 1) == 0 ? -1 : 1;
    top = std::clamp(top, 0, std::max(rows - 2, 0));
  }
}
