/*
 * Turns matched tiles into power-ups, collects tiles and chips for effects, and carries out the
 * bomb, cross and lightning blasts. A blast plays its cue, calls MatchAtMe, destroys the chips it
 * reaches with a delay, and draws an effect if there is a host. The cross, box and by-type
 * collectors return references to the shared PomList or PomChipList, so a result lasts until the
 * next of these calls and must be copied to live longer.
 */
#include <cmath>

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"

std::shared_ptr<TM3Chip> TM3Game::CreateChipById(int id) {
  TM3ChipData* kind = GetChipDataById(id);
  if (!kind) return nullptr;
  auto chip = std::make_shared<TM3Chip>();
  chip->SetChipData(kind);
  chip->myM3Game = this;
  return chip;
}

std::unique_ptr<TList<TM3Chip>> TM3Game::CreateFreeChipsList() {
  auto chips = std::make_unique<TList<TM3Chip>>();
  if (!level) return chips;
  for (const auto& cell : level->tile) {
    if (cell->chip && cell->chip->isFree()) chips->AddLast(cell->chip);
  }
  return chips;
}

void TM3Game::CreateBoardPowerUp(const std::shared_ptr<TM3Tile>& at, TList<TM3Tile>& tiles) {
  // Nothing to turn into a power-up when the chip has already left (two runs of one swap).
  if (!at || !at->chip) return;
  // Counted before `at` is removed, so that tile is included: 6 tiles give lightning, 7 a bomb and
  // any other count a cross. The removal changes the caller's list.
  const int n = tiles.Count();
  const int id = n == 6   ? TM3ChipData::kLightning
                 : n == 7 ? TM3ChipData::kBomb
                          : TM3ChipData::kCross;
  tiles.Remove(at);
  at->chip->ChangeInto(GetChipData(*this, id));
  // The draw position must be current before the fantoms are created, since it is passed to them.
  at->CountDrawPosition();
  for (const auto& cell : tiles.ToVector()) {
    const auto chip = cell->chip;
    if (!chip) continue;
    CreateM3ChipFantom(chip, chip->actDrawX, chip->actDrawY, at->ActDrawX, at->actDrawY, 0.02f);
  }
}

TList<TM3Tile>& TM3Game::GetCrossTiles(int r, int c, int d) {
  PomList.Clear();
  PomChipList.Clear();
  // The centre is added even without a chip, while the arms take tiles that hold one. A gap does
  // not end an arm, so d = 2 gives at most 1 + 4 * 2 = 9 tiles.
  if (isPositionProper(r, c)) PomList.AddLast(level->At(r, c));
  for (int i = 1; i <= d; ++i) {
    const int cells[4][2] = {{r + i, c}, {r, c + i}, {r - i, c}, {r, c - i}};
    for (const auto& cell : cells) {
      if (!isChipExisting(cell[0], cell[1])) continue;
      const auto& at = level->At(cell[0], cell[1]);
      if (!PomList.Contains(at)) PomList.AddLast(at);
    }
  }
  return PomList;
}

TList<TM3Tile>& TM3Game::GetBoxTiles(int r, int c, int d) {
  PomList.Clear();
  PomChipList.Clear();
  // Covers a square of side 2 * d + 1, at most 9 tiles for d = 1; here the centre needs a chip as
  // well.
  for (int row = r - d; row <= r + d; ++row) {
    for (int col = c - d; col <= c + d; ++col) {
      if (isChipExisting(row, col)) PomList.AddLast(level->At(row, col));
    }
  }
  return PomList;
}

TList<TM3Chip>& TM3Game::GetAllChipsOfType(const TM3ChipData* type, bool withObstacled) {
  PomList.Clear();
  PomChipList.Clear();
  if (!level) return PomChipList;
  for (const auto& cell : level->tile) {
    if (!cell->isChipOfType(type)) continue;
    if (cell->isObstaclesBlocking() && !withObstacled) continue;
    PomChipList.AddLast(cell->chip);
  }
  return PomChipList;
}

std::unique_ptr<TList<TM3Tile>> TM3Game::GetRandomChipsList(int n) {
  auto result = std::make_unique<TList<TM3Tile>>();
  if (!level) return result;
  std::vector<std::shared_ptr<TM3Tile>> pool;
  for (const auto& cell : level->tile) {
    if (cell->chip && !cell->isObstaclesBlocking()) pool.push_back(cell);
  }
  // The count is tested after each draw, so n of 0 or less shuffles every eligible tile.
  int draws = 0;
  while (!pool.empty()) {
    // The drawn tile leaves the pool, so no tile appears twice, and an n above the number of
    // eligible tiles returns them all.
    const int j = M3Env().Rand(1, static_cast<int>(pool.size()));
    result->AddLast(pool[static_cast<std::size_t>(j - 1)]);
    pool.erase(pool.begin() + (j - 1));
    if (++draws == n) break;
  }
  return result;
}

void TM3Game::Bomb(TM3Tile& at) {
  // Holds the tile for the whole blast, whatever the calls below release.
  const auto self = at.shared_from_this();
  M3Env().PlayCue(M3Cue::Bomb);
  at.MatchAtMe();
  for (int dr = -3; dr <= 3; ++dr) {
    for (int dc = -3; dc <= 3; ++dc) {
      if ((dr == -3 && dc == -3) || (dr == 3 && dc == 3)) continue;
      const int row = at.r + dr;
      const int col = at.c + dc;
      if (!isChipExisting(row, col)) continue;
      // Half the distance, truncated, picks the delay: (1, 1) gives 0.7, so 0 and 100; (2, 2)
      // gives 1.4, so 1 and 200; (3, -3) gives 2.1, so 2 and 300.
      const int k = M3Int(std::sqrt(static_cast<float>(dr * dr + dc * dc)) / 2);
      const int delay = k == 0 ? 100 : k == 1 ? 200 : 300;
      const auto cell = level->At(row, col);
      if (const auto chip = cell->chip) chip->Destroy(delay, TM3Chip::kDestroyBomb);
      cell->MatchAtMe();
    }
  }
  at.CountDrawPosition();
  if (host) {
    host->Effects().EmitExplosionRing(M3Int(at.ActDrawX), M3Int(at.actDrawY), 1.0f, 0, 750, 10, 255,
                                      150, 50, 2.0f);
  }
}

void TM3Game::Cross(TM3Tile& at) {
  const auto self = at.shared_from_this();
  M3Env().PlayCue(M3Cue::Cross);
  at.MatchAtMe();
  const int cells[4][2] = {{at.r - 1, at.c}, {at.r + 1, at.c}, {at.r, at.c - 1}, {at.r, at.c + 1}};
  // Reaches the four direct neighbours; the centre chip is not destroyed by this loop.
  for (const auto& cell : cells) {
    if (!isChipExisting(cell[0], cell[1])) continue;
    if (const auto chip = level->At(cell[0], cell[1])->chip)
      chip->Destroy(200, TM3Chip::kDestroyBomb);
  }
  at.CountDrawPosition();
  if (host) {
    host->Effects().EmitExplosionRingStaggered(M3Int(at.ActDrawX), M3Int(at.actDrawY), 0.25f, 0,
                                               700, 10, 255, 150, 50, 0.75f);
  }
}

void TM3Game::Lightning(TM3Tile& at) {
  const auto self = at.shared_from_this();
  M3Env().PlayCue(M3Cue::Lightning);
  if (!level) return;
  const int r = at.r;
  const int c = at.c;
  int left = c;
  // Walks to the edge past empty tiles, so left ends at the farthest tile with a chip, or stays at
  // c if there is none. The right side works the same way, and both values bound the bolts and the
  // destruction below.
  for (int cc = c; cc >= 0; --cc) {
    if (!isChipExisting(r, cc)) continue;
    left = cc;
    level->At(r, cc)->MatchAtMe();
  }
  int right = c;
  for (int cc = c; cc <= level->cols - 1; ++cc) {
    if (!isChipExisting(r, cc)) continue;
    right = cc;
    level->At(r, cc)->MatchAtMe();
  }
  if (host) {
    at.CountDrawPosition();
    for (const int end : {left, right}) {
      const auto& target = level->At(r, end);
      target->CountDrawPosition();
      TM3Env& env = M3Env();
      const int green = env.Rand(200, 255);
      const int blue = env.Rand(200, 255);
      host->Effects().CreateLightningBolt(M3Int(at.ActDrawX), M3Int(at.actDrawY),
                                          M3Int(target->ActDrawX), M3Int(target->actDrawY), 0.3f, 0,
                                          green, blue, 750);
    }
  }
  // The delay grows by 50 per column, so a chip three columns away gets 150 and the strike spreads
  // outwards.
  for (int cc = left; cc <= right; ++cc) {
    if (!isChipExisting(r, cc)) continue;
    if (const auto chip = level->At(r, cc)->chip)
      chip->Destroy(50 * std::abs(cc - c), TM3Chip::kDestroyHeat);
  }
}

void TM3Game::LightUpTiles(int time) {
  if (!level) return;
  for (const auto& cell : level->tile) {
    if (cell->td[0] && cell->td[0]->id > 1) cell->LightUp(0, time);
  }
}

void TM3Game::LightUpBoard() {
  if (!level) return;
  for (const auto& cell : level->tile) {
    // Tiles on one diagonal share r + c and light up together: row 2, column 3 gets a delay of (2
    // + 3) * 50 = 250.
    if (cell->td[0]) cell->LightUp((cell->r + cell->c) * 50, 500);
  }
}
