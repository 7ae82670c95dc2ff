/*
 * Plays one level on the match engine with a seeded, greedy player. The constructor loads the
 * catalogues and the level, and Play then drives the board in turns: settle, pick a swap with
 * BestMove, swap, settle again, with Reshuffle stepping in when no swap makes a line. Board
 * animation advances through Frame, which also counts the frames for the result, and Settle
 * repeats it until AtRest holds. Choices are made on a settled board, because BestMove and
 * Reshuffle read the chips as they lie.
 */
#include "levels/level_player.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/pieces/fantom.h"

// The catalogues are read before the level, which is built against this game. One seed feeds both
// the environment and the player's own generator.
TLevelPlayer::TLevelPlayer(const std::string& data, const std::string& path, std::uint64_t seed)
    : env(seed), random_(static_cast<std::mt19937::result_type>(seed)) {
  InitM3ClassValues();
  ChipFantomsList.Clear();
  game.host = &host;
  const std::string engine = data + "/Data/Match3Engine/";
  game.LoadM3Settings(String(engine + "settings.txt"));
  game.LoadM3Tiles(String(engine + "tiles.txt"), false, true);
  game.LoadM3Chips(String(engine + "chips.txt"), false, true);
  game.LoadM3Obstacles(String(engine + "obstacles.txt"), false, true);
  level = CreateM3Level(String(data + "/" + path), &game, 1);
  game.SetLevel(level);
}

void TLevelPlayer::Frame() {
  game.update();
  host.Draw();
  DrawChipFantoms();
  env.Step();
  env.lines.clear();
  ++frames_;
}

// An empty cell does not count as movement, so a gap that nothing can fill still lets the board
// come to rest.
bool TLevelPlayer::AtRest() const {
  if (!game.pairsList.IsEmpty() || !ChipFantomsList.IsEmpty()) return false;
  for (const auto& cell : level->tile) {
    if (cell->chip && (cell->chip->state != 0 || cell->chip->NextCD)) return false;
  }
  return true;
}

// The two confirming frames are not charged to the budget, so a call can run up to three frames
// for each unit of it.
bool TLevelPlayer::Settle(int budget) {
  for (int i = 0; i < budget; ++i) {
    Frame();
    if (AtRest()) {
      // A chip may be about to leave a creator or slide aside: rest means two quiet frames.
      Frame();
      Frame();
      if (AtRest()) return true;
    }
  }
  return false;
}

bool TLevelPlayer::StandingRun() {
  for (const auto& cell : level->tile) {
    if (!cell->td[0] || !cell->chip) continue;
    const auto matched = game.GetMatchedTiles(cell.get());
    if (matched && !matched->IsEmpty()) return true;
  }
  return false;
}

int TLevelPlayer::Reds() const {
  int reds = 0;
  for (const auto& cell : level->tile) {
    if (cell->td[0] && cell->td[0]->id > 1) ++reds;
  }
  return reds;
}

// Cells with obstacles keep their chips and are left out of the result. With 8 columns, an empty
// cell at row 2, column 3 is returned as 19.
std::vector<int> TLevelPlayer::EmptyAfterRefill() {
  for (const auto& cell : level->tile) {
    if (cell->td[0] && cell->obstacles.empty()) cell->SetChip(nullptr);
  }
  Settle();
  std::vector<int> empty;
  for (const auto& cell : level->tile) {
    if (cell->td[0] && cell->obstacles.empty() && !cell->chip) {
      empty.push_back(cell->r * level->cols + cell->c);
    }
  }
  return empty;
}

// Leaves a and b untouched when it returns false. Each pair of neighbours is tried once, since
// only the right and lower neighbours are looked at.
bool TLevelPlayer::BestMove(std::shared_ptr<TM3Tile>& a, std::shared_ptr<TM3Tile>& b) {
  int best = 0;
  // Where coins are still to be had: a match in a red's column, at or below it, brings new chips
  // down through it, and one beside it may open a line on it.
  std::vector<const TM3Tile*> reds;
  for (const auto& cell : level->tile) {
    if (cell->td[0] && cell->td[0]->id > 1) reds.push_back(cell.get());
  }
  const auto nearReds = [&](const TM3Tile& t) {
    int w = 0;
    for (const auto* red : reds) {
      // A red directly above the tile scores on both tests and adds 4; the cap of 8 keeps a crowd
      // of reds from outweighing a coin on the tile itself.
      if (red->c == t.c && red->r <= t.r) w += 2;
      if (std::abs(red->c - t.c) + std::abs(red->r - t.r) <= 2) w += 2;
    }
    return std::min(w, 8);
  };
  const auto worth = [&](const TM3Tile& t) {
    int w = 1;
    // Layer id 2 adds 10 and id 3 adds 20, so thicker tiles are worn down first.
    if (t.td[0] && t.td[0]->id > 1) w += 10 * (t.td[0]->id - 1);
    if (t.td[1]) w += 6;
    if (!t.obstacles.empty()) w += 6;
    for (const auto& step :
         {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
      const auto n = t.GetTileNeighbor(step.first, step.second);
      if (n && n->isObstacledByChest()) w += 6;
    }
    return w;
  };
  for (int r = 0; r < level->rows; ++r) {
    for (int c = 0; c < level->cols; ++c) {
      for (const auto& step : {std::pair{0, 1}, std::pair{1, 0}}) {
        const auto p = level->GetTileByPosition(r, c);
        const auto q = level->GetTileByPosition(r + step.first, c + step.second);
        if (!p || !q || !p->td[0] || !q->td[0] || !p->chip || !q->chip) continue;
        if (!p->isFreeToSwapChip() || !q->isFreeToSwapChip()) continue;
        // A set, so that a tile reported for both orders of the swap is scored once.
        std::set<const TM3Tile*> hit;
        for (const auto& list : {game.SwapChipsTemp(p->r, p->c, q->r, q->c),
                                 game.SwapChipsTemp(q->r, q->c, p->r, p->c)}) {
          if (!list) continue;
          for (const auto& t : *list) hit.insert(t.get());
        }
        if (hit.empty()) continue;
        // The random 1 to 5 only decides between swaps whose worth differs by 4 or less.
        int score = 1 + std::uniform_int_distribution<int>(0, 4)(random_);
        for (const auto* t : hit) score += worth(*t) + nearReds(*t);
        if (score > best) {
          best = score;
          a = p;
          b = q;
        }
      }
    }
  }
  return best > 0;
}

// Chips stay in their cells and only their kinds are permuted, so the count of each kind is kept
// until the fallback deal.
void TLevelPlayer::Reshuffle() {
  // The chips a reshuffle reaches: any chip not shut in a chest.
  std::vector<std::shared_ptr<TM3Chip>> chips;
  for (const auto& cell : level->tile) {
    if (cell->td[0] && cell->chip && !cell->isObstacledByChest()) chips.push_back(cell->chip);
  }
  std::vector<TM3ChipData*> kinds;
  for (const auto& chip : chips) kinds.push_back(chip->cd);
  for (int attempt = 0; attempt < 200; ++attempt) {
    std::shuffle(kinds.begin(), kinds.end(), random_);
    for (std::size_t k = 0; k < chips.size(); ++k) chips[k]->ChangeInto_NOW(kinds[k]);
    if (!StandingRun() && game.isAnyMoveAvailable_SWAP()) return;
  }
  // No arrangement of these kinds has a move: deal fresh ones from the level's list.
  const auto available = level->availableChips.ToVector();
  // This deal is not tested for lines or moves; Play settles the board and asks BestMove again,
  // which may lead to another reshuffle.
  for (const auto& chip : chips) {
    const auto pick = std::uniform_int_distribution<std::size_t>(0, available.size() - 1)(random_);
    chip->ChangeInto_NOW(available[pick].get());
  }
}

TLevelPlay TLevelPlayer::Play(int budget) {
  TLevelPlay play;
  play.coins = level->TotalCoins;
  frames_ = 0;
  Settle();
  while (Reds() > 0 && play.moves < budget) {
    std::shared_ptr<TM3Tile> a, b;
    if (!BestMove(a, b)) {
      // Reshuffles cost no moves, so they need a bound of their own: a budget of 150 allows 151 of
      // them.
      if (play.reshuffles > budget) break;
      Reshuffle();
      ++play.reshuffles;
      Settle();
      continue;
    }
    game.SwapTiles(a, b);
    ++play.moves;
    if (!Settle()) break;
  }
  // Counted after the loop, so a last allowed move that clears the board still wins.
  play.redsLeft = Reds();
  play.won = play.redsLeft == 0;
  play.frames = frames_;
  return play;
}
