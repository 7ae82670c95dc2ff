/*
 * Finds straight runs by walking outwards from a centre tile in the four directions. FindMatches
 * stores the board, level and centre in class-level values that the scans read, so a scan needs
 * them set first. Up and down fill one list, left and right the other, and SumMatches joins what
 * is long enough. The state is shared, so one search has to end before the next begins.
 */
#include "match3/finders/swap_match_finder.h"

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"

TM3Game* SwapMatchFinder::game = nullptr;
const TM3Tile* SwapMatchFinder::tile = nullptr;
TM3Level* SwapMatchFinder::level = nullptr;
std::shared_ptr<TList<TM3Tile>> SwapMatchFinder::VMatch = std::make_shared<TList<TM3Tile>>();
std::shared_ptr<TList<TM3Tile>> SwapMatchFinder::HMatch = std::make_shared<TList<TM3Tile>>();
std::shared_ptr<TList<TM3Tile>> SwapMatchFinder::allMatches = std::make_shared<TList<TM3Tile>>();
TM3Tile* SwapMatchFinder::_tile = nullptr;

namespace {
// The most cells one scan takes: 10 on each side and the centre make a line of at most 21.
constexpr int kReach = 10;
}

bool SwapMatchFinder::isTileMatch(const TM3Chip* a, const TM3Chip* b) {
  // A missing chip, or one without a kind, matches nothing, not even another such chip.
  return a && b && a->cd && b->cd && a->cd->id == b->cd->id;
}

bool SwapMatchFinder::isTileProper(int row, int col) {
  // The position is tested before the grid is read at it.
  if (!game->isPositionProper(row, col)) return false;
  _tile = level->At(row, col).get();
  if (!_tile || !_tile->chip) return false;
  if (!isTileMatch(_tile->chip.get(), tile->chip.get())) return false;
  return !_tile->isNonMatchObstacled();
}

void SwapMatchFinder::Scan(int dr, int dc, TList<TM3Tile>& into) {
  for (int k = 1; k <= kReach; ++k) {
    const int row = tile->r + dr * k;
    const int col = tile->c + dc * k;
    // The first cell that does not fit ends the scan, so a run has no gaps.
    if (!isTileProper(row, col)) return;
    into.AddLast(level->At(row, col));
  }
}

void SwapMatchFinder::FindMatches_Vertical_UP() {
  Scan(-1, 0, *VMatch);
}
void SwapMatchFinder::FindMatches_Vertical_DOWN() {
  Scan(1, 0, *VMatch);
}
void SwapMatchFinder::FindMatches_Horizontal_LEFT() {
  Scan(0, -1, *HMatch);
}
void SwapMatchFinder::FindMatches_Horizontal_RIGHT() {
  Scan(0, 1, *HMatch);
}

std::shared_ptr<TList<TM3Tile>> SwapMatchFinder::FindMatches(TM3Game* board, const TM3Tile* at) {
  // The centre itself is tested neither for obstacles nor for its chip's state: only the cells
  // that continue its runs are.
  if (!at || !at->chip || !board || !board->level) return std::make_shared<TList<TM3Tile>>();
  game = board;
  level = board->level.get();
  tile = at;
  VMatch = std::make_shared<TList<TM3Tile>>();
  HMatch = std::make_shared<TList<TM3Tile>>();
  allMatches = std::make_shared<TList<TM3Tile>>();
  FindMatches_Vertical_UP();
  FindMatches_Vertical_DOWN();
  FindMatches_Horizontal_LEFT();
  FindMatches_Horizontal_RIGHT();
  return SumMatches();
}

std::shared_ptr<TList<TM3Tile>> SwapMatchFinder::SumMatches() {
  // The centre is in neither list, so 2 cells stand for a run of three. With one match above, one
  // below and one to the left, VMatch keeps its 2, HMatch is cleared, and the result holds 3
  // tiles.
  if (VMatch->Count() < 2) VMatch->Clear();
  if (HMatch->Count() < 2) HMatch->Clear();
  allMatches->AddLast(level->At(tile->r, tile->c));
  for (const auto& cell : *VMatch) allMatches->AddLast(cell);
  for (const auto& cell : *HMatch) allMatches->AddLast(cell);
  if (allMatches->Count() < 3) return std::make_shared<TList<TM3Tile>>();
  return allMatches;
}
