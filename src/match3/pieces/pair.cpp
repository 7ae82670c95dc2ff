/*
 * Carries out a swap of two chips as a small state machine stepped by TM3Pair::update. The start
 * state slides the chips on screen only; the tiles exchange them in the check state, which then
 * fires a power-up, handles the matches or calls Reverse. Reverse restores the tiles and replays
 * the same slide the other way in the back state. `chips` keeps its original order throughout, so
 * chips[0] is the one that began on tile[0].
 */
#include "match3/pieces/pair.h"

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"
#include "platform/core/math.h"

std::shared_ptr<TM3Pair> CreateM3Pair(const std::shared_ptr<TM3Tile>& a,
                                      const std::shared_ptr<TM3Tile>& b) {
  if (!a || !b) return nullptr;
  auto pair = std::make_shared<TM3Pair>();
  pair->chips = {a->chip, b->chip};
  if (!a->chip || !b->chip || !a->chip->cd || !b->chip->cd) return nullptr;
  pair->myM3Game = a->myM3Game;
  pair->myM3Level = a->myM3Level;
  pair->tile = {a, b};
  // The chips hold only weak links and no list is touched here, so the caller must keep the
  // returned pair alive.
  a->chip->_pair = pair;
  b->chip->_pair = pair;
  pair->dim = {TM3Point{a->drawX, a->drawY}, TM3Point{b->drawX, b->drawY}};
  pair->dDim = {TM3Point{b->drawX, b->drawY}, TM3Point{a->drawX, a->drawY}};
  pair->actDim = pair->dim;
  return pair;
}

void TM3Pair::update() {
  // The pair may end and leave its list during this call.
  const auto self = shared_from_this();
  switch (state) {
    case kStart:
      _update_START();
      break;
    case kCheck:
      _update_CHECK();
      break;
    case kBack:
      _update_BACK();
      break;
    default:
      break;
  }
}

void TM3Pair::Slide() {
  for (std::size_t i = 0; i < 2; ++i) {
    actDim[i].x = dim[i].x + (dDim[i].x - dim[i].x) * p;
    actDim[i].y = dim[i].y + (dDim[i].y - dim[i].y) * p;
  }
}

bool TM3Pair::SlideEnded() {
  // A slide takes 20 units of delta, since each adds 0.05.
  per += 0.05f * M3Env().Delta();
  if (per > 1) per = 1;
  // The chips rest at their end points for one update before the slide counts as over.
  if (per == 1) {
    if (bylo) return true;
    bylo = true;
  }
  // The sine eases the slide out: halfway through its time, at `per` 0.5, the chips have covered
  // about 0.71 of the way.
  p = Sin(90 * per);
  Slide();
  return false;
}

void TM3Pair::_update_START() {
  if (SlideEnded()) state = kCheck;
}

void TM3Pair::_update_BACK() {
  if (SlideEnded()) destroy();
}

void TM3Pair::_update_CHECK() {
  TM3Game* game = myM3Game;
  // Another effect may have taken a chip off its tile while it slid (a cascade, a power-up);
  // such a pair ends without switching anything.
  if (!ChipsStillInPlace()) {
    destroy();
    return;
  }
  // The matches are looked up on the board, so the chips must be on their new tiles before
  // GetMatchedTiles is asked.
  SwitchChips();
  M3Env().Print("Checking Match");
  const auto l0 = game ? game->GetMatchedTiles(tile[0].get()) : nullptr;
  const auto l1 = game ? game->GetMatchedTiles(tile[1].get()) : nullptr;
  // A power-up takes precedence: the runs found above are then left unused, and the swap is not
  // reversed.
  if (FirePowerUp()) {
    destroy();
    return;
  }
  const bool none0 = !l0 || l0->IsEmpty();
  const bool none1 = !l1 || l1->IsEmpty();
  if (none0 && none1) {
    Reverse();
    return;
  }
  M3Env().PlayCue(M3Cue::SwapMatch);
  TList<TM3Tile> doomed;
  // Handles the run found for one tile. A count from 5 to 8 becomes a power-up and adds nothing to
  // `doomed`; other counts, 3 or 9 alike, add their tiles. With `unique` set, tiles already listed
  // are passed over, so runs of 3 and 4 sharing one tile give 6 entries and no chip is destroyed
  // twice.
  const auto take = [&](const std::shared_ptr<TList<TM3Tile>>& found, std::size_t i, bool unique) {
    if (!found) return;
    const int n = found->Count();
    if (n >= 5 && n <= 8) {
      // A second power-up is made only while its own tile still holds a chip.
      if (game && tile[i]->chip) {
        game->CreateBoardPowerUp(tile[i], *found);
        M3Env().PlayCue(M3Cue::BoardPowerUp);
      }
      found->Clear();
      return;
    }
    for (const auto& cell : *found) {
      if (!unique || !doomed.Contains(cell)) doomed.AddLast(cell);
    }
  };
  take(l0, 0, false);
  take(l1, 1, true);
  M3Env().Print("Destroying: " + String::FromInt(doomed.Count()));
  // The chip is read from its tile only now, so a tile that has lost its chip in the meantime is
  // skipped.
  for (const auto& cell : doomed) {
    if (const auto chip = cell->chip) chip->Destroy(0, 0);
  }
  destroy();
}

bool TM3Pair::ChipsStillInPlace() const {
  for (std::size_t i = 0; i < 2; ++i) {
    if (!chips[i] || !chips[i]->cd || !tile[i] || tile[i]->chip != chips[i] ||
        chips[i]->isDestroyed()) {
      return false;
    }
  }
  return true;
}

bool TM3Pair::FirePowerUp() {
  for (std::size_t i = 0; i < 2; ++i) {
    const auto chip = tile[i]->chip;
    if (chip && !chip->isDestroyed() && chip->cd && chip->cd->IsPowerUp()) {
      chip->DestroyAsPowerUp();
      return true;
    }
  }
  return false;
}

// Works from `chips` and not from what the tiles hold, so the second SetChip does not depend on
// the first and SwitchChipsBack can undo both.
void TM3Pair::SwitchChips() {
  tile[0]->SetChip(chips[1]);
  tile[1]->SetChip(chips[0]);
}

void TM3Pair::SwitchChipsBack() {
  tile[0]->SetChip(chips[0]);
  tile[1]->SetChip(chips[1]);
}

// Turns each chip's path round: a chip that went from A to B now has B as its start and A as its
// goal.
void TM3Pair::SwitchDims() {
  std::swap(dim[0], dim[1]);
  std::swap(dDim[0], dDim[1]);
}

void TM3Pair::Reverse() {
  M3Env().Print("Reverse");
  M3Env().PlayCue(M3Cue::PairReverse);
  SwitchChipsBack();
  SwitchDims();
  state = kBack;
  kolejnosc = 1;
  // SlideEnded serves both slides, so its progress and its end mark must be cleared, or the way
  // back would count as over at once.
  per = 0;
  bylo = false;
}

void TM3Pair::destroy() {
  const auto self = shared_from_this();
  if (myM3Game) myM3Game->pairsList.Remove(self);
  for (const auto& chip : chips) {
    // Clears only a link that still points to this pair; a chip that has since joined another pair
    // keeps its new link.
    if (chip && chip->_pair.lock() == self) chip->_pair.reset();
  }
}

void TM3Pair::draw() {
  TM3Canvas& canvas = M3Env().Canvas();
  canvas.SetColor(255, 255, 255);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetAlpha(1);
  canvas.SetScale(1, 1);
  canvas.SetRotation(0);
  const float mx = myM3Level ? myM3Level->mx : 0;
  const float my = myM3Level ? myM3Level->my : 0;
  const std::size_t order[2] = {kolejnosc == 0 ? 0u : 1u, kolejnosc == 0 ? 1u : 0u};
  for (const std::size_t i : order) {
    const auto& chip = chips[i];
    if (chip && chip->cd) chip->cd->Draw(M3Int(mx + actDim[i].x), M3Int(my + actDim[i].y), 0);
  }
}
