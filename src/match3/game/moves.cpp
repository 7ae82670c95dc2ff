/*
 * Finds swaps that would line up three chips of equal id, both to test that a move exists and to
 * offer a hint. ScanPairs exchanges an eligible adjacent pair in place, asks CheckIfSwapPossible
 * about both tiles, restores them and then calls the visitor. One caller stops at the first hit;
 * the other collects them all and picks one at random.
 */
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/game/swap_hint.h"
#include "match3/level/level.h"
#include "match3/support/m3_env.h"

bool TM3Game::CellPassesForLine(int r, int c, int id) const {
  const TM3Tile* cell = TileAt(r, c);
  if (!cell || !cell->chip || cell->isObstacledByChest()) return false;
  return cell->chip->cd && cell->chip->cd->id == id;
}

bool TM3Game::LineFrom(const TM3Tile& at, int dr, int dc) {
  if (!at.chip || !at.chip->cd) return false;
  const int id = at.chip->cd->id;
  // k starts at 0 so that the tile itself is tested too: a chest on it rules the line out.
  for (int k = 0; k < 3; ++k) {
    if (!CellPassesForLine(at.r + dr * k, at.c + dc * k, id)) return false;
  }
  return true;
}

bool TM3Game::CheckIfSwapPossible_LEFT(const TM3Tile& at) {
  return LineFrom(at, 0, -1);
}
bool TM3Game::CheckIfSwapPossible_RIGHT(const TM3Tile& at) {
  return LineFrom(at, 0, 1);
}
bool TM3Game::CheckIfSwapPossible_UP(const TM3Tile& at) {
  return LineFrom(at, -1, 0);
}
bool TM3Game::CheckIfSwapPossible_DOWN(const TM3Tile& at) {
  return LineFrom(at, 1, 0);
}

// Tries the places the tile can take in a line of three: either end, through the direction checks,
// or the middle. For column 4 these are columns 2 to 4, 4 to 6 and 3 to 5, and rows work the same
// way.
bool TM3Game::CheckIfSwapPossible(const TM3Tile& at) {
  if (CheckIfSwapPossible_LEFT(at) || CheckIfSwapPossible_RIGHT(at) || CheckIfSwapPossible_UP(at) ||
      CheckIfSwapPossible_DOWN(at)) {
    return true;
  }
  if (!at.chip || !at.chip->cd) return false;
  const int id = at.chip->cd->id;
  const int r = at.r;
  const int c = at.c;
  if (CellPassesForLine(r, c - 1, id) && CellPassesForLine(r, c, id) &&
      CellPassesForLine(r, c + 1, id)) {
    return true;
  }
  return CellPassesForLine(r - 1, c, id) && CellPassesForLine(r, c, id) &&
         CellPassesForLine(r + 1, c, id);
}

// Visits every adjacent pair that a player could swap, trying each in place by exchanging the
// two chip references; `visit` is called for each move and stops the scan by returning true.
template <typename Visit>
bool TM3Game::ScanPairs(Visit visit) {
  if (!level) return false;
  const int rows = level->rows;
  const int cols = level->cols;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      TM3Tile& a = *level->At(r, c);
      if (a.isObstaclesBlocking()) continue;
      // Looking right and down is enough, because the pairs to the left and above were handled
      // from the other tile.
      for (int k = 0; k < 2; ++k) {
        const int r2 = k == 0 ? r : r + 1;
        const int c2 = k == 0 ? c + 1 : c;
        if (r2 >= rows || c2 >= cols) continue;
        TM3Tile& b = *level->At(r2, c2);
        if (!a.chip || !b.chip || b.isObstaclesBlocking()) continue;
        // Two tiles that neither can be picked give no swap a player could make.
        if (!a.isAvailableForPick() && !b.isAvailableForPick()) continue;
        a.chip.swap(b.chip);
        const bool move = CheckIfSwapPossible(a) || CheckIfSwapPossible(b);
        // Swapped back before visit runs, so the visitor sees the real board. A return between the
        // two swaps would leave the board changed.
        a.chip.swap(b.chip);
        if (move && visit(a, b)) return true;
      }
    }
  }
  return false;
}

bool TM3Game::isAnyMoveAvailable_SWAP() {
  return ScanPairs([](TM3Tile&, TM3Tile&) { return true; });
}

std::shared_ptr<TSwapHint> TM3Game::GetSwapHint() {
  std::vector<std::pair<TM3Tile*, TM3Tile*>> candidates;
  ScanPairs([&](TM3Tile& a, TM3Tile& b) {
    candidates.emplace_back(&a, &b);
    return false;
  });
  M3Env().Print("Mozliwosci: " + String::FromInt(static_cast<int>(candidates.size())));
  if (candidates.empty()) return nullptr;
  // Rand is used with a range of 1 to size, hence the k - 1 below; an empty list must be ruled out
  // first.
  const int k = M3Env().Rand(1, static_cast<int>(candidates.size()));
  const auto& chosen = candidates[static_cast<std::size_t>(k - 1)];
  auto hint = std::make_shared<TSwapHint>();
  hint->Set(chosen.first->chip, chosen.second->chip);
  return hint;
}
