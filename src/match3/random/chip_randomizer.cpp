/*
 * Deals a grid of chip ids without ready-made runs where it can. RandomizeArray sets the size,
 * clears the grid and splits the id list, then fills the cells row by row through PutRandomChip,
 * which tests each draw against the cells dealt so far. All of them share the static grid, so a
 * deal must finish before another starts.
 */
#include "match3/random/chip_randomizer.h"

#include "framework/text/string_helpers.h"
#include "match3/support/m3_env.h"

std::vector<String> M3ChipRandomizer::availables;
std::vector<std::vector<int>> M3ChipRandomizer::tile;
int M3ChipRandomizer::rows = 0;
int M3ChipRandomizer::cols = 0;

std::vector<std::vector<int>> RandomizeChipArray(int rows, int cols, const String& ids) {
  return M3ChipRandomizer::RandomizeArray(rows, cols, ids);
}

std::vector<std::vector<int>> M3ChipRandomizer::RandomizeArray(int newRows, int newCols,
                                                               const String& ids) {
  rows = newRows < 0 ? 0 : newRows;
  cols = newCols < 0 ? 0 : newCols;
  // Undealt cells hold 0. For ids other than 0, only the two cells to the left and the two above
  // can therefore refuse a draw.
  tile.assign(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(cols), 0));
  availables = rozbijTekst(ids, " ", "", "");
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      tile[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = PutRandomChip(r, c);
    }
  }
  return tile;
}

int M3ChipRandomizer::PutRandomChip(int r, int c) {
  // When no listed id can stand here, every draw is refused: give a draw at once instead of
  // spinning out the second, which gives the same outcome.
  bool anyAllowed = false;
  for (const auto& piece : availables) {
    if (ChipNoMatch(piece.ToInt(), r, c)) {
      anyAllowed = true;
      break;
    }
  }
  // With 3 as the only id, a third cell after 3 3 still gets 3, so a run can remain. An empty list
  // also ends here and gives 0.
  if (!anyAllowed) return GetRandomChip();
  TM3Env& env = M3Env();
  // Limits the redrawing to about a second; after that the last draw is taken even if it completes
  // a run.
  const int deadline = env.SystemMilliSecs() + 1000;
  while (true) {
    const int id = GetRandomChip();
    if (ChipNoMatch(id, r, c)) return id;
    if (env.SystemMilliSecs() > deadline) return id;
  }
}

int M3ChipRandomizer::GetRandomChip() {
  if (availables.empty()) return 0;
  // An id that stands twice in the list is twice as likely to be drawn.
  const int n = M3Env().Rand(1, static_cast<int>(availables.size()));
  return availables[static_cast<std::size_t>(n - 1)].ToInt();
}

bool M3ChipRandomizer::ChipNoMatch(int id, int r, int c) {
  return !MatchVertical(id, r, c) && !MatchHorizontal(id, r, c);
}

bool M3ChipRandomizer::MatchVertical(int id, int r, int c) {
  return (TileMatch(id, r - 1, c) && TileMatch(id, r + 1, c)) ||
         (TileMatch(id, r + 1, c) && TileMatch(id, r + 2, c)) ||
         (TileMatch(id, r - 1, c) && TileMatch(id, r - 2, c));
}

bool M3ChipRandomizer::MatchHorizontal(int id, int r, int c) {
  return (TileMatch(id, r, c - 1) && TileMatch(id, r, c + 1)) ||
         (TileMatch(id, r, c + 1) && TileMatch(id, r, c + 2)) ||
         (TileMatch(id, r, c - 1) && TileMatch(id, r, c - 2));
}

// Cells outside the grid match nothing, which lets the run tests look two cells past any edge.
bool M3ChipRandomizer::TileMatch(int id, int r, int c) {
  if (r < 0 || c < 0 || r >= rows || c >= cols) return false;
  return tile[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == id;
}
