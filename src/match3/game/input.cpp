/*
 * Turns mouse input into board actions for the current MatchType: a swap of two neighbours, a
 * chain of equal chips, or a click on a found group. The handlers share oTile, the hovered tile,
 * pTile, the picked one, and the flag holded, so what one call leaves in them decides the branch
 * of the next. A swap ends as a pair on pairsList, while chains and groups end in MatchChipsList,
 * which destroys the chips. Cheat keys, level positioning and a trial swap that restores the board
 * are handled here too.
 */
#include <cmath>

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/finders/group_match_finder.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/level/level.h"
#include "match3/pieces/pair.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"
#include "match3/walkers/character.h"
#include "platform/core/math.h"

void TM3Game::CONTROL_INTERFACE() {
  switch (MatchType) {
    case kMatchSwap:
      _CONTROL_SWAP();
      break;
    case kMatchChain:
      _CONTROL_CHAIN();
      break;
    case kMatchGroup:
      _CONTROL_GROUP();
      break;
    default:
      break;
  }
}

// ---- swap mode ------------------------------------------------------------------------------

void TM3Game::_CONTROL_SWAP() {
  TM3Env& env = M3Env();
  // The right button drops the pick and ends the call. holded may stay true, but the held branch
  // also needs pTile, so the next call looks for a new pick.
  if (env.MouseRightPressed() != 0) {
    pTile = nullptr;
    return;
  }
  // Runs before the drag test, so a power-up picked in an earlier call fires here instead of being
  // dragged.
  _CONTROL_SWAP_CheckPowerUp();
  if (pTile && holded) {
    _CONTROL_SWAP_Holded();
    env.Print("SWAP HOLDED");
  } else {
    _CONTROL_SWAP_NotHolded();
  }
}

void TM3Game::_CONTROL_SWAP_CheckPowerUp() {
  if (!pTile) return;
  const auto chip = pTile->chip;
  // A power-up still sliding in a swap fires through its swap, not here.
  if (!chip || !chip->cd || !chip->cd->IsPowerUp() || chip->HasPair()) return;
  chip->DestroyAsPowerUp();
  M3Env().MouseClear();
  pTile = nullptr;
  holded = false;
}

// A press picks oTile and stores the cursor as the origin of a drag. If a tile was already picked,
// PickTile may swap at once and clear pTile; the next call then comes back here although holded is
// true.
void TM3Game::_CONTROL_SWAP_NotHolded() {
  TM3Env& env = M3Env();
  if (!oTile || env.MouseLeftPressed() == 0) return;
  if (host) host->HideCurrHint();
  PickTile(oTile);
  env.Print("Picked tile");
  hx = M3Int(env.MouseX());
  hy = M3Int(env.MouseY());
  holded = true;
}

// Measures the cursor's travel from (hx, hy) and swaps once it is long enough. CountDistance gives
// 0 left, 1 up, 2 right, 3 down and 4 for no clear move. kSteps holds row and column steps in that
// same order, so the two must change together.
void TM3Game::_CONTROL_SWAP_Holded() {
  TM3Env& env = M3Env();
  if (host) host->HideCurrHint();
  const int direction = CountDistance(hx, hy, M3Int(env.MouseX()), M3Int(env.MouseY()));
  static constexpr int kSteps[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  if (direction >= 0 && direction <= 3) {
    // A copy is passed because SwapTiles takes references and clears pTile.
    const auto from = pTile;
    SwapTiles(from, GetTileByVector(from.get(), kSteps[direction][0], kSteps[direction][1]));
  }
  // Releasing the button ends the drag but keeps pTile, which allows the other way to swap: click
  // one tile, then its neighbour.
  if (!env.MouseLeftHolded()) holded = false;
}

void TM3Game::PickTile(const std::shared_ptr<TM3Tile>& at) {
  if (!at || !at->chip || !at->isAvailableForPick()) return;
  if (at == pTile) return;
  if (!pTile) {
    pTile = at;
    return;
  }
  if (isTileANeighbor(*pTile, *at)) {
    const auto from = pTile;
    SwapTiles(from, at);
  } else {
    pTile = at;
  }
}

// A failed precondition returns with pTile intact, so a drag towards the board edge or a blocked
// tile keeps its pick. Past those tests the pick is dropped whether or not a pair was created.
void TM3Game::SwapTiles(const std::shared_ptr<TM3Tile>& a, const std::shared_ptr<TM3Tile>& b) {
  if (!a || !b || !a->chip || !b->chip || !a->isFreeToSwapChip() || !b->isFreeToSwapChip()) {
    return;
  }
  if (const auto pair = CreateM3Pair(a, b)) {
    EVENT_SwapPerformed();
    pairsList.AddLast(pair);
    M3Env().PlayCue(M3Cue::Swap);
  }
  pTile = nullptr;
}

// ---- chain mode -----------------------------------------------------------------------------

void TM3Game::_CONTROL_CHAIN() {
  if (!holded) {
    _CONTROL_CHAIN_NotHolded();
  } else if (M3Env().MouseLeftHolded()) {
    _CONTROL_CHAIN_Holded();
  } else {
    _CONTROL_CHAIN_Released();
  }
}

void TM3Game::_CONTROL_CHAIN_NotHolded() {
  if (!M3Env().MouseLeftHolded() || !oTile || !oTile->chip) return;
  chainList->AddLast(oTile->chip);
  chainCHip = oTile->chip;
  holded = true;
}

void TM3Game::_CONTROL_CHAIN_Holded() {
  const auto chip = GetChipFromTile(oTile.get());
  // Chips are compared with chainCHip, the first in the chain, so the press fixes the kind.
  if (!chip || !isChipMatch(chip.get(), chainCHip.get())) return;
  if (!chainList->Contains(chip)) {
    chainList->AddLast(chip);
  } else if (isChipBeforeLastInChain(chip.get())) {
    // Moving back undoes a step: with A, B, C chained, returning to B removes C, while hovering
    // over A or C changes nothing.
    chainList->RemoveLast();
  }
}

void TM3Game::_CONTROL_CHAIN_Released() {
  // A chain of one or two chips is dropped without destroying anything. List, first chip and flag
  // are reset together so that the next press starts from an empty chain.
  if (chainList->Count() > 2) MatchChipsList(*chainList);
  chainList = std::make_unique<TList<TM3Chip>>();
  chainCHip = nullptr;
  holded = false;
}

// ---- group mode -----------------------------------------------------------------------------

void TM3Game::_CONTROL_GROUP() {
  _CONTROL_GROUP_CheckMoves();
  if (M3EVENT_ChangedOverTile) {
    _CONTROL_GROUP_FindMathes();
  } else {
    _CONTROL_GROUP_Match();
  }
}

void TM3Game::_CONTROL_GROUP_CheckMoves() {
  for (const auto& chip : *groupList) {
    if (chip->isMoving()) {
      // A group with a moving chip is out of date, so it is dropped along with oTile. The loop
      // must be left at once, since the list it walks has just been replaced.
      groupList = std::make_shared<TList<TM3Chip>>();
      oTile = nullptr;
      return;
    }
  }
  _CONTROL_GROUP_FindMathes();
}

void TM3Game::_CONTROL_GROUP_FindMathes() {
  // While the cursor stays within the current group, the result is kept and no new search is made.
  if (!oTile || !oTile->chip || groupList->Contains(oTile->chip)) return;
  groupList = GroupMatchFinder::FindMatches(oTile.get());
}

void TM3Game::_CONTROL_GROUP_Match() {
  if (groupList->Count() < 3 || M3Env().MouseLeftPressed() == 0) return;
  // The second reference keeps the list alive while its chips are destroyed, even if groupList is
  // replaced meanwhile.
  const auto group = groupList;
  MatchChipsList(*group);
  groupList = std::make_shared<TList<TM3Chip>>();
  oTile = nullptr;
}

// ---- cheat keys -----------------------------------------------------------------------------

void TM3Game::CHEATS() {
  TM3Env& env = M3Env();
  if (!env.CheatsMode()) return;
  if (env.KeyHit(M3Key::E) != 0) EVENT_SomethingIsHappening();
  if (!oTile || !oTile->chip) return;
  const auto chip = oTile->chip;
  // Steps to the next kind in availableChips and wraps: with 5 kinds, index 4 gives (4 + 1) % 5 =
  // 0. A kind that is not listed counts as index 0, so it moves on to index 1.
  if (env.KeyHit(M3Key::N) != 0 && level) {
    int position = 0;
    int index = 0;
    for (const auto& kind : level->availableChips) {
      if (kind.get() == chip->cd) position = index;
      ++index;
    }
    const int count = level->availableChips.Count();
    // With no listed kind there is nothing to change into.
    if (count > 0) {
      const auto next = level->availableChips.ValueAtIndex((position + 1) % count);
      if (next) chip->ChangeInto_NOW(next.get());
    }
  }
  if (env.KeyHit(M3Key::One) != 0) chip->ChangeInto(GetChipData(*this, TM3ChipData::kCross));
  if (env.KeyHit(M3Key::Two) != 0) chip->ChangeInto(GetChipData(*this, TM3ChipData::kLightning));
  if (env.KeyHit(M3Key::Three) != 0) chip->ChangeInto(GetChipData(*this, TM3ChipData::kBomb));
}

// ---- commands -------------------------------------------------------------------------------

void TM3Game::MatchTilesList(const TList<TM3Tile>& tiles) {
  for (const auto& cell : tiles) {
    if (const auto chip = cell ? cell->chip : nullptr) chip->Destroy(0, 0);
  }
}

void TM3Game::MatchChipsList(const TList<TM3Chip>& chips) {
  for (const auto& chip : chips) {
    if (chip) chip->Destroy(0, 0);
  }
}

void TM3Game::ClearPairs() {
  for (const auto& pair : pairsList) pair->destroy();
}

void TM3Game::ClearDebugInfo() {
  if (!level) return;
  for (const auto& cell : level->tile) cell->ClearDebugInfo();
}

void TM3Game::ClearTempData() {
  oTile = nullptr;
  pTile = nullptr;
}

void TM3Game::Calculate() {
  if (!level) return;
  for (const auto& cell : level->tile) cell->CountDrawPosition();
}

void TM3Game::MoveLevel(float dx, float dy) {
  if (level) level->CenterMove(dx, dy);
}

void TM3Game::MoveLevelCenterToPosition(int x, int y) {
  if (level) level->CenterLevelCenterAt(x, y);
}

void TM3Game::CenterLevelAtTile(int r, int c) {
  if (!isPositionProper(r, c)) return;
  level->CenterAtTile(*level->At(r, c));
}

void TM3Game::CenterLockAtCharacter(const std::shared_ptr<TM3Character>& walker) {
  lockedChar = walker;
  _updateLocked();
  Init_Characters();
}

// Gives the chips around `at` an outward dOadx and dOady of strength power / d, weaker with
// distance. For power 10, a chip two columns to the right has dr 0, dc 2 and angle 0, so it gets 5
// and 0. Skipping the centre also keeps d from being 0.
void TM3Game::MoveChipsCentricFromTile(const TM3Tile& at, float power, float radius) {
  if (radius == 0 || power == 0 || !at.chip || !level) return;
  const float tr = static_cast<float>(at.r);
  const float tc = static_cast<float>(at.c);
  for (int r = M3Int(tr - radius); r <= M3Int(tr + radius); ++r) {
    for (int c = M3Int(tc - radius); c <= M3Int(tc + radius); ++c) {
      if (r == at.r && c == at.c) continue;
      if (!isChipExisting(r, c)) continue;
      const float dr = static_cast<float>(r) - tr;
      const float dc = static_cast<float>(c) - tc;
      // With a whole radius this leaves out the corners of the square: radius 2 skips (2, 2) but
      // keeps (2, 1).
      if (std::fabs(dr) == radius && std::fabs(dc) == radius) continue;
      const float angle = ATan2(dr, dc);
      const float d = std::sqrt(dc * dc + dr * dr);
      const auto& chip = level->At(r, c)->chip;
      chip->dOadx = Cos(angle) * power / d;
      chip->dOady = Sin(angle) * power / d;
    }
  }
}

// Tries a swap without playing it: the chips change places, matches are searched from the second
// tile, which then holds the first one's chip, and both tiles are restored. Invalid positions or
// empty tiles give an empty list, but outside kMatchSwap the search itself returns null, so
// callers must handle both.
std::shared_ptr<TList<TM3Tile>> TM3Game::SwapChipsTemp(int r1, int c1, int r2, int c2) {
  if (!isPositionProper(r1, c1) || !isPositionProper(r2, c2)) {
    return std::make_shared<TList<TM3Tile>>();
  }
  const auto a = level->At(r1, c1);
  const auto b = level->At(r2, c2);
  if (!a->chip || !b->chip) return std::make_shared<TList<TM3Tile>>();
  const auto chipA = a->chip;
  const auto chipB = b->chip;
  a->SetChip(chipB);
  b->SetChip(chipA);
  auto result = GetMatchedTiles(b.get());
  a->SetChip(chipA);
  b->SetChip(chipB);
  return result;
}
