/*
 * Answers questions about the level, its tiles and its chips, from lookup by id to matching and
 * drag direction. Questions by row and column go through isPositionProper, which tests level
 * before the bounds, so level->At may be used once it succeeds. isChipMatchedAfterFall is more
 * than a query, as it destroys the chips it finds.
 */
#include <cstdlib>

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/character_data.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/finders/swap_match_finder.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/support/m3_env.h"
#include "match3/walkers/character.h"

namespace {

// Returns the first record with the id, or null. The pointer is borrowed and lasts as long as the
// record has an owner.
template <typename T>
T* FindById(const TList<T>& list, int id) {
  for (const auto& record : list) {
    if (record && record->id == id) return record.get();
  }
  return nullptr;
}

// Compares by address, not by id, so two records with equal ids both go in. shared_from_this needs
// a record that a shared_ptr already owns. Null is ignored, which lets callers pass empty slots.
template <typename T>
void AddUnique(TList<T>& list, T* record) {
  if (!record) return;
  for (const auto& present : list) {
    if (present.get() == record) return;
  }
  list.AddLast(record->shared_from_this());
}

}  // namespace

// ---- catalogue and grid queries -------------------------------------------------------------

std::unique_ptr<TList<TM3CharacterData>> TM3Game::GetAllUsedCharactersFromLevel() {
  auto used = std::make_unique<TList<TM3CharacterData>>();
  if (!level) return used;
  for (const auto& walker : level->characters) AddUnique(*used, walker->cd);
  return used;
}

std::unique_ptr<TList<TM3TileData>> TM3Game::GetAllUsedTilesFromLevel() {
  auto used = std::make_unique<TList<TM3TileData>>();
  if (!level) return used;
  for (const auto& cell : level->tile) {
    for (TM3TileData* type : cell->td) {
      if (!type) continue;
      AddUnique(*used, type);
      // The younger type is listed even if no tile uses it yet; its own younger is not followed
      // from here.
      AddUnique(*used, type->younger);
    }
  }
  return used;
}

std::unique_ptr<TList<TM3Obstacle>> TM3Game::GetAllUsedObstaclesFromLevel() {
  auto used = std::make_unique<TList<TM3Obstacle>>();
  if (!level) return used;
  for (const auto& cell : level->tile) {
    for (TM3Obstacle* obstacle : cell->obstacles) AddUnique(*used, obstacle);
  }
  return used;
}

// A result of 0 means that no kind could be drawn: no level, an empty list or a null entry.
int TM3Game::GetRandomChipId() {
  if (!level) return 0;
  const int n = level->availableChips.Count();
  if (n == 0) return 0;
  const auto kind = level->availableChips.ValueAtIndex(M3Env().Rand(1, n) - 1);
  return kind ? kind->id : 0;
}

TM3TileData* TM3Game::GetTileDataById(int id) const {
  return FindById(tilesList, id);
}
TM3ChipData* TM3Game::GetChipDataById(int id) const {
  return FindById(chipsList, id);
}
TM3Obstacle* TM3Game::GetObstacleById(int id) const {
  return FindById(obstaclesList, id);
}
TM3CharacterData* TM3Game::GetCharDataById(int id) const {
  return FindById(charsList, id);
}

std::unique_ptr<TList<TM3Chip>> TM3Game::GetAllFreeChips() {
  auto chips = std::make_unique<TList<TM3Chip>>();
  if (!level) return chips;
  for (const auto& cell : level->tile) {
    // The tile's own test asks for no chip; here it is the tile with its chip taken away.
    if (cell->chip && cell->character.expired() && !cell->locked && cell->td[0] &&
        !cell->isObstaclesBlocking()) {
      chips->AddLast(cell->chip);
    }
  }
  return chips;
}

// Null means the mode is not kMatchSwap, so callers must test for it before reading the list.
std::shared_ptr<TList<TM3Tile>> TM3Game::GetMatchedTiles(const TM3Tile* at) {
  if (MatchType != kMatchSwap) return nullptr;
  return SwapMatchFinder::FindMatches(this, at);
}

std::shared_ptr<TM3Tile> TM3Game::GetTileByVector(const TM3Tile* at, int dr, int dc) const {
  if (!at) return nullptr;
  return GetTileRC(at->r + dr, at->c + dc);
}

std::shared_ptr<TM3Chip> TM3Game::GetChipFromTile(const TM3Tile* at) const {
  return at ? at->chip : nullptr;
}

std::shared_ptr<TM3Tile> TM3Game::GetTileRC(int r, int c) const {
  if (!isPositionProper(r, c)) return nullptr;
  return level->At(r, c);
}

// ---- board queries --------------------------------------------------------------------------

bool TM3Game::isPositionProper(int row, int col) const {
  // The last valid index is one below the size: with 8 rows, row 7 passes and row 8 fails.
  return level && row >= 0 && row <= level->rows - 1 && col >= 0 && col <= level->cols - 1;
}

bool TM3Game::isTileWithChip(int row, int col) const {
  return isPositionProper(row, col) && level->At(row, col)->chip;
}

bool TM3Game::isTileObstacled(const TM3Tile& at) const {
  return at.isObstaclesBlocking();
}

bool TM3Game::isTileObstacledByPosition(int row, int col) const {
  return isPositionProper(row, col) && isTileObstacled(*level->At(row, col));
}

bool TM3Game::isTileFreeToMove(int row, int col) const {
  return isPositionProper(row, col) && level->At(row, col)->isFreeToMoveChip();
}

bool TM3Game::isTileUnavailable(int row, int col) const {
  // Off the board counts as unavailable, whereas isTileFreeToMove and isTileFreeForFall answer
  // false there.
  if (!isPositionProper(row, col)) return true;
  const auto& cell = level->At(row, col);
  return !cell->td[0] || cell->locked;
}

bool TM3Game::isTileFreeForFall(int row, int col) const {
  return isPositionProper(row, col) && level->At(row, col)->isFreeToChipFall();
}

// Diagonal tiles are not neighbours, and a tile is not its own neighbour, since the column
// difference is then 0.
bool TM3Game::isTileANeighbor(const TM3Tile& a, const TM3Tile& b) const {
  if (a.r == b.r) return std::abs(a.c - b.c) == 1;
  if (a.c == b.c) return std::abs(a.r - b.r) == 1;
  return false;
}

// A match found from `at` is destroyed at once, without delay, and reported as true. Both a null
// and an empty result count as no match.
bool TM3Game::isChipMatchedAfterFall(const std::shared_ptr<TM3Tile>& at) {
  if (MatchType != kMatchSwap) return false;
  const auto matched = GetMatchedTiles(at.get());
  if (!matched || matched->IsEmpty()) return false;
  for (const auto& cell : *matched) {
    if (const auto chip = cell->chip) chip->Destroy(0, 0);
  }
  return true;
}

// Walks the list while remembering the element before. In A, B, C the answer is true for B; in a
// chain of one, previous is still null, so its chip gives false.
bool TM3Game::isChipBeforeLastInChain(const TM3Chip* chip) const {
  const TM3Chip* previous = nullptr;
  const auto last = chainList->Last();
  for (const auto& element : *chainList) {
    if (element == last) return chip == previous;
    previous = element.get();
  }
  return false;
}

bool TM3Game::isChipMatch(const TM3Chip* a, const TM3Chip* b) const {
  return a && b && a->cd && b->cd && a->cd->id == b->cd->id;
}

bool TM3Game::isChipInTileByPosition(int row, int col) const {
  return isTileWithChip(row, col);
}

bool TM3Game::isTileExisting(int row, int col) const {
  return isPositionProper(row, col) && !level->At(row, col)->isAvailableForPick();
}

bool TM3Game::isChipExisting(int row, int col) const {
  return isTileWithChip(row, col);
}

// Returns the first tile in level order whose chip has the id, passing over tiles that report
// IsFlying.
std::shared_ptr<TM3Tile> TM3Game::isChipOnBoard(int id) const {
  if (!level) return nullptr;
  for (const auto& cell : level->tile) {
    if (cell->chip && cell->chip->cd && cell->chip->cd->id == id && !cell->IsFlying()) return cell;
  }
  return nullptr;
}

int TM3Game::CountAllChips() const {
  int count = 0;
  if (!level) return 0;
  for (const auto& cell : level->tile) count += cell->chip ? 1 : 0;
  return count;
}

// Gives a direction, not a distance: 0 left, 1 up, 2 right, 3 down, 4 none. The axis with the
// larger travel decides, and it must exceed its threshold. If MinMoveX were 10, a move of (-15, 4)
// would give 0, while (10, 4) would give 4.
int TM3Game::CountDistance(int x1, int y1, int x2, int y2) const {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const float ax = static_cast<float>(std::abs(dx));
  const float ay = static_cast<float>(std::abs(dy));
  if (ax > ay) {
    if (dx < 0) return static_cast<float>(dx) < -MinMoveX ? 0 : 4;
    return static_cast<float>(dx) > MinMoveX ? 2 : 4;
  }
  // An exact diagonal has no larger axis, so it gives no direction.
  if (ax >= ay) return 4;
  if (dy < 0) return static_cast<float>(dy) < -MinMoveY ? 1 : 4;
  return static_cast<float>(dy) > MinMoveY ? 3 : 4;
}
