/*
 * Collects a connected group by a flood fill from one tile. FindMatches sets the class-level state
 * and queues the chips next to the start; FillMatches takes them off one by one, and a chip that
 * matches the start chip gets its own neighbours queued. A mark in FinderInt keeps a tile from
 * being queued twice. Nothing here resets the marks, so a new search needs tiles whose marks are 0
 * again.
 */
#include "match3/finders/group_match_finder.h"

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/game/game.h"
#include "match3/level/level.h"

TM3Game* GroupMatchFinder::game = nullptr;
TM3Tile* GroupMatchFinder::tile = nullptr;
TM3Level* GroupMatchFinder::level = nullptr;
std::shared_ptr<TList<TM3Chip>> GroupMatchFinder::matchesList = std::make_shared<TList<TM3Chip>>();
std::shared_ptr<TList<TM3Chip>> GroupMatchFinder::FindList = std::make_shared<TList<TM3Chip>>();

std::shared_ptr<TList<TM3Chip>> GroupMatchFinder::FindMatches(TM3Tile* at) {
  if (!at || !at->chip || !at->chip->isDoingNothing() || !at->myM3Level) {
    return std::make_shared<TList<TM3Chip>>();
  }
  game = at->myM3Game;
  level = at->myM3Level;
  tile = at;
  at->FinderInt = 1;
  matchesList = std::make_shared<TList<TM3Chip>>();
  matchesList->AddLast(at->chip);
  FindList = std::make_shared<TList<TM3Chip>>();
  AddM3Tile(*at);
  return FillMatches();
}

void GroupMatchFinder::AddM3Tile(const TM3Tile& at) {
  AddM3Tile_ByVector(at, -1, 0);
  AddM3Tile_ByVector(at, 1, 0);
  AddM3Tile_ByVector(at, 0, -1);
  AddM3Tile_ByVector(at, 0, 1);
}

void GroupMatchFinder::AddM3Tile_ByVector(const TM3Tile& at, int dr, int dc) {
  const int row = at.r + dr;
  const int col = at.c + dc;
  if (row > level->rows - 1 || col > level->cols - 1 || row < 0 || col < 0) return;
  const auto& cell = level->At(row, col);
  if (cell->FinderInt != 0 || !cell->chip || !cell->chip->isDoingNothing() ||
      cell->isNonMatchObstacled()) {
    return;
  }
  // The mark is set before the kinds are compared: a chip of another kind needs no second look,
  // since the start chip stays the same for the whole search.
  cell->FinderInt = 1;
  FindList->AddLast(cell->chip);
}

std::shared_ptr<TList<TM3Chip>> GroupMatchFinder::FillMatches() {
  if (FindList->IsEmpty()) return std::make_shared<TList<TM3Chip>>();
  const TM3Chip* start = tile->chip.get();
  while (!FindList->IsEmpty()) {
    const auto chip = FindList->RemoveFirst();
    if (game && game->isChipMatch(chip.get(), start)) {
      matchesList->AddLast(chip);
      if (const auto at = chip->Tile()) AddM3Tile(*at);
    }
  }
  // The start chip is counted, so one matching neighbour makes 2 and the group is dropped.
  if (matchesList->Count() < 3) matchesList = std::make_shared<TList<TM3Chip>>();
  return matchesList;
}
