/*
 * Runs one tick of the board: update() goes through the locked camera, tiles, chips, obstacles,
 * pairs and walkers in that order and reports when activity ends. The tests at the top only look
 * at a chip and the cells around it, while the Fall methods start a move and raise the
 * something-is-happening event. Falls begin in the tile pass or, for a chip that has just finished
 * a move, in the chip pass; both turn to FallSideChip when the way straight down is closed.
 */
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/level/level.h"
#include "match3/pieces/pair.h"
#include "match3/support/m3_env.h"
#include "match3/walkers/character.h"

bool TM3Game::isChipAvailableToMove(const TM3Chip& chip) const {
  return chip.isFree();
}

bool TM3Game::isChipAvailableToFall(const TM3Chip& chip) const {
  if (!chip.isFree()) return false;
  const auto at = chip.Tile();
  return at && isTileFreeForFall(at->r + 1, at->c);
}

bool TM3Game::isTileWithCharacter(int row, int col) const {
  return isPositionProper(row, col) && !level->At(row, col)->character.expired();
}

bool TM3Game::isChipBlockedBySide(int row, int col) const {
  return isPositionProper(row, col) && !isTileUnavailable(row, col) && level->At(row, col)->chip;
}

bool TM3Game::isChipDoingNothing(int row, int col) const {
  if (!isPositionProper(row, col)) return false;
  const auto& chip = level->At(row, col)->chip;
  return chip && chip->isDoingNothing();
}

// Climbs from the given row to row 0 and tells whether this column will be filled from above. A
// chip or creator met first means yes; an unavailable tile, an obstacle or a walker met first cuts
// the column off and means no, as does reaching the top. The debug flag adds prints and changes no
// result.
bool TM3Game::isChipInColumnFalling(int row, int col, bool debug) const {
  TM3Env& env = M3Env();
  for (int a = row; a >= 0; --a) {
    if (isTileUnavailable(a, col)) {
      if (debug) env.Print("NO - 1");
      return false;
    }
    if (debug)
      env.Print("TILE [" + String::FromInt(a) + ", " + String::FromInt(col) + "] Available!");
    if (isTileObstacledByPosition(a, col)) {
      if (debug) env.Print("NO - 2");
      return false;
    }
    if (isTileWithCharacter(a, col)) {
      if (debug) env.Print("NO - 3");
      return false;
    }
    const auto& cell = level->At(a, col);
    if (cell->chip || cell->isCreator) {
      if (debug) {
        const auto flag = [](bool v) { return String(v ? "1" : "0"); };
        env.Print("IS OK! - " + String::FromInt(a) + ", " + String::FromInt(col) +
                  "  V1: " + flag(cell->chip != nullptr) + ", " +
                  flag(cell->isCreator && !cell->isObstaclesBlocking()) + ", " +
                  flag(!cell->isObstaclesBlocking()));
      }
      return true;
    }
  }
  if (debug) env.Print("NO - 4");
  return false;
}

namespace {

// A chip at (4, 3) with side -1 aims at (5, 2), and column 2 is then searched from row 5 upwards.
// If a chip or creator there can still feed the gap, the side chip keeps out of it.
bool SideFallTest(const TM3Game& game, const TM3Chip& chip, int side) {
  if (!game.isChipAvailableToMove(chip)) return false;
  const auto at = chip.Tile();
  if (!at) return false;
  const int r = at->r;
  const int c = at->c;
  if (!game.isTileFreeForFall(r + 1, c + side)) return false;
  if (game.isChipInTileByPosition(r - 1, c)) {
    // With a chip overhead, the slide is refused here only when the chips above and below are both
    // present and both busy; one idle or absent neighbour is enough to go on.
    const bool above = game.isChipBlockedBySide(r - 1, c) && !game.isChipDoingNothing(r - 1, c);
    const bool below = game.isChipBlockedBySide(r + 1, c) && !game.isChipDoingNothing(r + 1, c);
    if (above && below) return false;
  }
  return !game.isChipInColumnFalling(r + 1, c + side, false);
}

}  // namespace

bool TM3Game::isChipAvailableToFallLeft(const TM3Chip& chip) const {
  return SideFallTest(*this, chip, -1);
}

bool TM3Game::isChipAvailableToFallRight(const TM3Chip& chip) const {
  return SideFallTest(*this, chip, 1);
}

void TM3Game::FallChip(TM3Chip& chip) {
  chip.Fall();
  EVENT_SomethingIsHappening();
}

void TM3Game::FallChipLeft(TM3Chip& chip) {
  chip.FallLeft();
  EVENT_SomethingIsHappening();
}

void TM3Game::FalLChipRight(TM3Chip& chip) {
  chip.FallRight();
  EVENT_SomethingIsHappening();
}

bool TM3Game::FallSideChip(const std::shared_ptr<TM3Tile>& at) {
  if (!isSideFallAvailable) return false;
  const bool leftFirst = M3Env().Rand(0, 1) == 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // With leftFirst true the attempts go left, then right; with false, right, then left, so each
    // side is tested at most once.
    const bool left = (attempt == 0) == leftFirst;
    // The tile's chip is read again before each test.
    const auto chip = at->chip;
    if (!chip) return false;
    if (left && isChipAvailableToFallLeft(*chip)) {
      FallChipLeft(*chip);
      return true;
    }
    if (!left && isChipAvailableToFallRight(*chip)) {
      FalLChipRight(*chip);
      return true;
    }
  }
  return false;
}

void TM3Game::_updateTileFall(const std::shared_ptr<TM3Tile>& at) {
  if (isTileObstacled(*at)) return;
  const auto chip = at->chip;
  if (!chip) return;
  if (isChipAvailableToFall(*chip)) {
    FallChip(*chip);
  } else {
    FallSideChip(at);
  }
}

void TM3Game::update() {
  // Read before ResetEvents() so that the last line can spot the change from busy to quiet: the
  // nothing-happening event needs the flag set on entry and clear after all the steps.
  const bool wasHappening = M3EVENT_SomethingIshappening;
  ResetEvents();
  _updateLocked();
  _updateTiles();
  _updateChips();
  _updateObstacles();
  _updatePairs();
  _updateCharacters();
  if (wasHappening && !M3EVENT_SomethingIshappening) EVENT_NothingHappeningStarts();
}

void TM3Game::_updateLocked() {
  if (lockedChar && level) {
    level->CenterAtPosition(lockedChar->CountAtLevelPosX(), lockedChar->CountAtLevelPosY());
  }
}

void TM3Game::_updateTiles() {
  UnclearedTiles = 0;
  lastOverTile = overTile;
  overTile = nullptr;
  oTile = nullptr;
  if (!level) return;
  const int rows = level->rows;
  const int cols = level->cols;
  for (int r = rows - 1; r >= 0; --r) {
    for (int c = 0; c < cols; ++c) {
      const auto& cell = level->At(r, c);
      cell->update();
      // Adds up youngerId of the first layers, so the result is a sum and not a number of tiles:
      // two tiles with 2 and 1 give 3.
      if (cell->td[0]) UnclearedTiles += cell->td[0]->youngerId;
      if (cell->isOver()) overTile = cell;
      if (cell->chip) {
        cell->chip->dOadx = 0;
        cell->chip->dOady = 0;
      }
    }
  }
  // A level without a board is never cleared.
  if (level->isEmptyLevel) UnclearedTiles = 1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const auto& cell = level->At(r, c);
      if (cell->chip) _updateTileFall(cell);
    }
  }
  if (lastOverTile != overTile) EVENT_ChangedOverTile();
  if (overTile && overTile->chip) oTile = overTile;
}

void TM3Game::_updateChips() {
  ChipsAreMoving = false;
  if (!level) return;
  for (int r = level->rows - 1; r >= 0; --r) {
    for (int c = 0; c < level->cols; ++c) {
      const auto& cell = level->At(r, c);
      // The chip may leave its tile during its own update; hold on to it.
      const auto chip = cell->chip;
      if (!chip) continue;
      // A chip that has arrived is set to kNothing, then tried for a straight fall, a side fall
      // and a match, in that order. StopFall() is reached only when the straight way is closed and
      // neither of the other two succeeds.
      if (chip->update() == 1 && chip->IsOnItsTile()) {
        chip->SetState(TM3Chip::kNothing);
        if (isChipAvailableToFall(*chip)) {
          _updateTileFall(cell);
        } else {
          // A chip on an obstacled tile never falls, not even sideways.
          const bool sideFall = !isTileObstacled(*cell) && FallSideChip(cell);
          if (!sideFall && !isChipMatchedAfterFall(cell)) chip->StopFall();
        }
      }
      if (cell->chip && cell->chip->isMoving()) ChipsAreMoving = true;
    }
  }
}

void TM3Game::_updatePairs() {
  // A waiting pair counts as activity in itself, which keeps update() from announcing quiet while
  // the list still holds one.
  if (!pairsList.IsEmpty()) EVENT_SomethingIsHappening();
  for (const auto& pair : pairsList) {
    if (host) host->HideCurrHint();
    pair->update();
  }
}

void TM3Game::_updateCharacters() {
  if (!level) return;
  for (const auto& walker : level->characters) walker->update();
}
