#include "game/bot/level_bot.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "app/scene/control.h"
#include "app/system/app_clock.h"
#include "app/system/settings.h"
#include "framework/input/mouse.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "level/captions/caption.h"
#include "level/flying/fly_object.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/main_game.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"
#include "platform/core/random.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "support/guards.h"
#include "support/temp_folder.h"
#include "support/unlocked_map.h"

namespace {

using TilePtr = std::shared_ptr<TM3Tile>;

// A board is quiet this many frames before the bot looks at it, as a person's eye would wait.
constexpr int kRestFrames = 20;
// Frames between the press and the release of a click, and between the two clicks of a swap.
constexpr int kClickHold = 4;
constexpr int kBetweenClicks = 10;
// A window over the board is clicked at this pace.
constexpr int kWindowClickFrames = 45;
// A player after a power-up at the relaxed pace leaves this many coin tiles or fewer standing,
// for at most this many moves of a level.
constexpr std::size_t kHeldCoinTiles = 4;
constexpr int kHoldMoves = 150;

// The worth of clearing a cell: coin tiles by their layers, two-hit tiles, chains and chests.
int CellWorth(const TM3Tile& t) {
  int w = 1;
  if (t.td[0] && t.td[0]->id > 1) w += 10 * (t.td[0]->id - 1);
  if (t.td[1]) w += 6;
  if (!t.obstacles.empty()) w += 6;
  for (const auto& step : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
    const auto n = t.GetTileNeighbor(step.first, step.second);
    if (n && n->isObstacledByChest()) w += 6;
  }
  return w;
}

bool IsRed(const TM3Tile& t) {
  return t.td[0] && t.td[0]->id > 1;
}

// The board power-up chip that a swap's match of n chips makes, or 0.
int PowerUpOfMatch(int n) {
  switch (n) {
    case 5:
    case 8:
      return 101;
    case 6:
      return 102;
    case 7:
      return 103;
    default:
      return 0;
  }
}

// What the hand knows of a board at rest, to think a move ahead: each cell's chip colour
// (kNone empty or no cell, kUnknown a chip still to come, kInert a chip that never matches,
// such as a power-up), whether a chip there may be swapped, joins lines, and falls.
class TBoardModel {
 public:
  static constexpr int kNone = 0;
  static constexpr int kUnknown = -1;
  static constexpr int kInert = -2;

  explicit TBoardModel(const TM3Level& level) : rows_(level.rows), cols_(level.cols) {
    const auto n = static_cast<std::size_t>(rows_ * cols_);
    colour_.assign(n, kNone);
    swaps_.assign(n, false);
    matches_.assign(n, false);
    falls_.assign(n, false);
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < cols_; ++c) {
        const auto t = level.GetTileByPosition(r, c);
        if (!t || !t->td[0]) continue;
        const auto i = At(r, c);
        const auto& chip = t->chip;
        if (chip && chip->cd)
          colour_[i] = chip->cd->IsPowerUp() || chip->cd->id <= 0 ? kInert : chip->cd->id;
        swaps_[i] = t->isFreeToSwapChip();
        matches_[i] = !t->isNonMatchObstacled();
        falls_[i] = !t->locked && !t->isObstaclesBlocking();
      }
    }
  }

  // The chips that a chip of the cell's colour lines up with through it, counted with it as
  // the game counts a swapped chip's match (a line of fewer than three adds nothing), or 0.
  int MatchAt(int r, int c, std::vector<std::size_t>* cells = nullptr) const {
    const int k = colour_[At(r, c)];
    if (k <= 0 || !matches_[At(r, c)]) return 0;
    const auto run = [&](int dr, int dc, std::vector<std::size_t>& into) {
      for (int rr = r + dr, cc = c + dc; Inside(rr, cc); rr += dr, cc += dc) {
        const auto i = At(rr, cc);
        if (colour_[i] != k || !matches_[i]) break;
        into.push_back(i);
      }
    };
    std::vector<std::size_t> vertical, horizontal;
    run(-1, 0, vertical);
    run(1, 0, vertical);
    run(0, -1, horizontal);
    run(0, 1, horizontal);
    if (vertical.size() < 2) vertical.clear();
    if (horizontal.size() < 2) horizontal.clear();
    const int n = 1 + static_cast<int>(vertical.size() + horizontal.size());
    if (n < 3) return 0;
    if (cells) {
      cells->push_back(At(r, c));
      cells->insert(cells->end(), vertical.begin(), vertical.end());
      cells->insert(cells->end(), horizontal.begin(), horizontal.end());
    }
    return n;
  }

  bool CanSwap(int r1, int c1, int r2, int c2) const {
    if (!Inside(r1, c1) || !Inside(r2, c2)) return false;
    const auto a = At(r1, c1), b = At(r2, c2);
    return swaps_[a] && swaps_[b] && colour_[a] > 0 && colour_[b] > 0 && colour_[a] != colour_[b];
  }

  // The power-up chips the swap would make, as a mask of the kinds 101..103 (bit kind - 101).
  int PowerUpsOfSwap(int r1, int c1, int r2, int c2) {
    std::swap(colour_[At(r1, c1)], colour_[At(r2, c2)]);
    const int made = Bit(PowerUpOfMatch(MatchAt(r1, c1))) | Bit(PowerUpOfMatch(MatchAt(r2, c2)));
    std::swap(colour_[At(r1, c1)], colour_[At(r2, c2)]);
    return made;
  }

  // True when the swap matches: a chip swapped in lines up.
  bool Matches(int r1, int c1, int r2, int c2) {
    std::swap(colour_[At(r1, c1)], colour_[At(r2, c2)]);
    const bool match = MatchAt(r1, c1) > 0 || MatchAt(r2, c2) > 0;
    std::swap(colour_[At(r1, c1)], colour_[At(r2, c2)]);
    return match;
  }

  // Calls visit(r1, c1, r2, c2) for each swap of two known chips on the board.
  template <typename Visit>
  void ForEachSwap(Visit visit) const {
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < cols_; ++c) {
        if (CanSwap(r, c, r, c + 1)) visit(r, c, r, c + 1);
        if (CanSwap(r, c, r + 1, c)) visit(r, c, r + 1, c);
      }
    }
  }

  // The power-up chips that some swap on the board would make, as a mask.
  int PowerUpsInReach() {
    int made = 0;
    ForEachSwap([&](int r1, int c1, int r2, int c2) { made |= PowerUpsOfSwap(r1, c1, r2, c2); });
    return made;
  }

  // How many moves ahead a wanted power-up comes within reach, at most `depth`: 1 when a
  // swap of this board makes one, 2 when a swap sets one up, and so on; 0 beyond.
  int MovesToPowerUp(int wanted, int depth) {
    if (depth <= 0) return 0;
    if (PowerUpsInReach() & wanted) return 1;
    if (depth == 1) return 0;
    int best = 0;
    ForEachSwap([&](int r1, int c1, int r2, int c2) {
      if (best == 2 || !Matches(r1, c1, r2, c2)) return;
      const int further = After(r1, c1, r2, c2).MovesToPowerUp(wanted, depth - 1);
      if (further > 0 && (best == 0 || further + 1 < best)) best = further + 1;
    });
    return best;
  }

  // The board after the swap has played out as far as the hand can tell: the matched chips
  // gone (a power-up made in place of one of five to eight), the chips above fallen into the
  // gaps, what would come in from above unknown, and the lines that forms cleared in turn.
  TBoardModel After(int r1, int c1, int r2, int c2) const {
    TBoardModel next = *this;
    std::swap(next.colour_[At(r1, c1)], next.colour_[At(r2, c2)]);
    std::vector<std::size_t> gone;
    std::vector<std::size_t> made;
    for (const auto& [r, c] : {std::pair{r1, c1}, std::pair{r2, c2}}) {
      std::vector<std::size_t> cells;
      const int n = next.MatchAt(r, c, &cells);
      if (PowerUpOfMatch(n) != 0) made.push_back(At(r, c));
      gone.insert(gone.end(), cells.begin(), cells.end());
    }
    next.Clear(gone);
    for (const auto i : made) next.colour_[i] = kInert;
    next.Fall();
    for (int cascade = 0; cascade < 8 && next.ClearLines(); ++cascade) next.Fall();
    return next;
  }

  static int Bit(int kind) { return kind == 0 ? 0 : 1 << (kind - 101); }

 private:
  std::size_t At(int r, int c) const { return static_cast<std::size_t>(r * cols_ + c); }
  bool Inside(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }

  // A cleared chip leaves its cell empty; one held by an obstacle leaves it in doubt.
  void Clear(const std::vector<std::size_t>& cells) {
    for (const auto i : cells) colour_[i] = falls_[i] ? kNone : kUnknown;
  }

  // Every line of three or more alike is cleared at once, as chips that land do.
  bool ClearLines() {
    std::vector<std::size_t> gone;
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < cols_; ++c) {
        const int k = colour_[At(r, c)];
        if (k <= 0 || !matches_[At(r, c)]) continue;
        for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
          int n = 1;
          while (Inside(r + n * dr, c + n * dc) && colour_[At(r + n * dr, c + n * dc)] == k &&
                 matches_[At(r + n * dr, c + n * dc)])
            ++n;
          if (n < 3) continue;
          for (int j = 0; j < n; ++j) gone.push_back(At(r + j * dr, c + j * dc));
        }
      }
    }
    Clear(gone);
    return !gone.empty();
  }

  // In each run of cells a chip falls through, the chips settle at its bottom and its top is
  // left to what comes from above or from the side: unknown.
  void Fall() {
    for (int c = 0; c < cols_; ++c) {
      int r = rows_ - 1;
      while (r >= 0) {
        if (!falls_[At(r, c)]) {
          --r;
          continue;
        }
        const int bottom = r;
        std::vector<int> chips;
        for (; r >= 0 && falls_[At(r, c)]; --r) {
          if (colour_[At(r, c)] != kNone) chips.push_back(colour_[At(r, c)]);
        }
        int at = bottom;
        for (const int k : chips) colour_[At(at--, c)] = k;
        for (; at > r; --at) colour_[At(at, c)] = kUnknown;
      }
    }
  }

  int rows_, cols_;
  std::vector<int> colour_;
  std::vector<bool> swaps_, matches_, falls_;
};

}  // namespace

void TPointerCalibration::OnFrame(TRig& rig) {
  if (!mouse || Done()) return;
  switch (step_++) {
    case 0:
      rig.MovePointer(100, 100);
      return;
    case 1:
      x0_ = mouse->x;
      y0_ = mouse->y;
      rig.MovePointer(900, 700);
      return;
    default:
      scale_.scaleX = (mouse->x - x0_) / 800;
      scale_.scaleY = (mouse->y - y0_) / 600;
      scale_.offsetX = x0_ - 100 * scale_.scaleX;
      scale_.offsetY = y0_ - 100 * scale_.scaleY;
      rig.MovePointer(0, 0);
      return;
  }
}

TLevelHand::TLevelHand(std::uint64_t seed, int framesPerMove, bool shootBoard, int thinkMs)
    : random_(static_cast<std::mt19937::result_type>(seed)),
      framesPerMove_(framesPerMove),
      shootBoard_(shootBoard),
      thinkMs_(thinkMs) {}

// The board's cells, a tile's half width around, from the frame just shown.
void TLevelHand::ShootBoard(TRig& rig, const TPointerScale& pointer) {
  const auto shot = rig.Screenshot();
  if (!shot) return;
  constexpr float kHalfTile = 30;
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (const auto& cell : MainGame->Level->tile) {
    if (!cell->td[0]) continue;
    left = std::min(left, cell->ActDrawX - kHalfTile);
    right = std::max(right, cell->ActDrawX + kHalfTile);
    top = std::min(top, cell->actDrawY - kHalfTile);
    bottom = std::max(bottom, cell->actDrawY + kHalfTile);
  }
  if (left > right) return;
  const int x = static_cast<int>((left - pointer.offsetX) / pointer.scaleX);
  const int y = static_cast<int>((top - pointer.offsetY) / pointer.scaleY);
  const int w = static_cast<int>((right - left) / pointer.scaleX);
  const int h = static_cast<int>((bottom - top) / pointer.scaleY);
  result.board = shot->Window(x, y, w, h);
}

void TLevelHand::Click(int at, float x, float y) {
  plan_.push_back({at, x, y, TStep::Button::Keep});
  plan_.push_back({at + 2, x, y, TStep::Button::Down});
  plan_.push_back({at + 2 + kClickHold, x, y, TStep::Button::Up});
}

bool TLevelHand::AtRest() const {
  const auto& game = *MainGame->Game;
  if (game.ChipsAreMoving || !game.pairsList.IsEmpty() || !ChipFantomsList.IsEmpty() ||
      !FlyObjectsList.IsEmpty()) {
    return false;
  }
  for (const auto& cell : MainGame->Level->tile) {
    if (cell->chip && (cell->chip->state != 0 || cell->chip->NextCD)) return false;
  }
  return true;
}

void TLevelHand::CountEmpty() {
  int empty = 0;
  for (const auto& cell : MainGame->Level->tile) {
    if (cell->td[0] && cell->obstacles.empty() && !cell->chip) ++empty;
  }
  result.emptyAtRest = std::max(result.emptyAtRest, empty);
}

bool TLevelHand::BestSwap(TilePtr& a, TilePtr& b, int& moves) {
  auto& game = *MainGame->Game;
  const auto& level = *MainGame->Level;
  std::vector<const TM3Tile*> reds;
  for (const auto& cell : level.tile) {
    if (IsRed(*cell)) reds.push_back(cell.get());
  }
  // A match in a coin's column, at or below it, brings new chips down through it, and one
  // beside it may open a line on it.
  const auto nearReds = [&](const TM3Tile& t) {
    int w = 0;
    for (const auto* red : reds) {
      if (red->c == t.c && red->r <= t.r) w += 2;
      if (std::abs(red->c - t.c) + std::abs(red->r - t.r) <= 2) w += 2;
    }
    return std::min(w, 8);
  };
  int wanted = 0;
  for (const int kind : wantedBoardPowerUps) wanted |= TBoardModel::Bit(kind);
  std::optional<TBoardModel> model;
  if (wanted != 0) model.emplace(level);
  // At the relaxed pace nothing hurries the player, who may leave the last few coin tiles
  // standing for a while to keep the board in play.
  const bool holdCoins = holdsLastCoins && wanted != 0 && CurrProfile && CurrProfile->Mode == 0 &&
                         reds.size() <= kHeldCoinTiles && heldMoves_ < kHoldMoves;
  int best = std::numeric_limits<int>::min();
  moves = 0;
  for (int r = 0; r < level.rows; ++r) {
    for (int c = 0; c < level.cols; ++c) {
      for (const auto& step : {std::pair{0, 1}, std::pair{1, 0}}) {
        const auto p = level.GetTileByPosition(r, c);
        const auto q = level.GetTileByPosition(r + step.first, c + step.second);
        if (!p || !q || !p->td[0] || !q->td[0] || !p->chip || !q->chip) continue;
        if (!p->isFreeToSwapChip() || !q->isFreeToSwapChip()) continue;
        std::set<const TM3Tile*> hit;
        int made = 0;
        for (const auto& list : {game.SwapChipsTemp(p->r, p->c, q->r, q->c),
                                 game.SwapChipsTemp(q->r, q->c, p->r, p->c)}) {
          if (!list) continue;
          for (const auto& t : *list) hit.insert(t.get());
          const int n = list->Count();
          if (likesBoardPowerUps && n >= 5 && n <= 8) made += n == 7 ? 200 : n == 6 ? 150 : 40;
        }
        if (hit.empty()) continue;
        ++moves;
        if (wanted != 0) {
          // A wanted power-up now beats everything; one set up for the next move comes next.
          if (model->PowerUpsOfSwap(p->r, p->c, q->r, q->c) & wanted) {
            made += 1000;
          } else if (model->CanSwap(p->r, p->c, q->r, q->c)) {
            const int ahead = model->After(p->r, p->c, q->r, q->c).MovesToPowerUp(wanted, 2);
            if (ahead > 0) made += ahead == 1 ? 300 : 120;
          }
        }
        int score = 1 + made + std::uniform_int_distribution<int>(0, 4)(random_);
        for (const auto* t : hit) {
          score += CellWorth(*t) + nearReds(*t);
          if (holdCoins && IsRed(*t)) score -= 1000;
        }
        if (score > best) {
          best = score;
          a = p;
          b = q;
        }
      }
    }
  }
  holding_ = holdCoins;
  if (holdCoins && moves > 0) ++heldMoves_;
  return moves > 0;
}

// A charged tool is used as soon as it is ready, aimed where it clears the most coin layers;
// the reshuffle waits until the board has hardly a move left.
bool TLevelHand::PlanTool(int frame, int moves) {
  TProfile& player = *CurrProfile;
  const auto& level = *MainGame->Level;
  for (int i = 0; i < 6; ++i) {
    auto& button = *MainGame->PowerUp[static_cast<std::size_t>(i)];
    if (!player.isPowerUpAvailable(i) || !button.isActivated || !button.Chip) continue;
    if (i == 4 && moves > 2) continue;
    // The tools would clear the coin tiles the player keeps.
    if (holding_ && i != 4) continue;
    const float bx = button.x - static_cast<float>(button.HandleX) + button.w / 2.0f;
    const float by = button.y - static_cast<float>(button.HandleY) + button.h / 2.0f;
    Click(frame, bx, by);
    ++result.tools;
    ++result.toolUses[static_cast<std::size_t>(i)];
    crystalUsed_ = i == 4;
    if (i == 3 || i == 4) return true;
    // The area that each aimed tool reaches around the picked cell.
    const auto reach = [&](const TM3Tile& at, const TM3Tile& t) {
      const int dr = t.r - at.r, dc = t.c - at.c;
      switch (i) {
        case 0:
          return dr == 0 && dc == 0;
        case 1:
          return std::abs(dr) + std::abs(dc) <= 1;
        case 2:
          return dr == 0;
        default:
          return std::abs(dr) <= 3 && std::abs(dc) <= 3 && !(dr == dc && std::abs(dr) == 3);
      }
    };
    const TM3Tile* target = nullptr;
    int best = -1;
    for (const auto& at : level.tile) {
      if (!at->td[0] || !at->GetMyChip()) continue;
      int worth = std::uniform_int_distribution<int>(0, 1)(random_);
      for (const auto& t : level.tile) {
        if (reach(*at, *t) && t->GetMyChip()) worth += 4 * (IsRed(*t) ? t->td[0]->id - 1 : 0) + 1;
      }
      if (worth > best) {
        best = worth;
        target = at.get();
      }
    }
    if (!target) return true;
    // The tool picks the cell under the pointer, so the pointer rests there before the click.
    const int aim = frame + 2 + kClickHold + 30;
    plan_.push_back({aim, target->ActDrawX, target->actDrawY, TStep::Button::Keep});
    Click(aim + 15, target->ActDrawX, target->actDrawY);
    return true;
  }
  return false;
}

// A new board is a new level: the result and the plan start afresh.
void TLevelHand::Begin() {
  level_ = MainGame->Level.get();
  ++levels_;
  ended_ = false;
  result = {};
  result.entered = true;
  plan_.clear();
  lastMove_ = -100000;
  restSince_ = -1;
  lastMode_ = 0;
  crystalUsed_ = false;
  heldMoves_ = 0;
  holding_ = false;
}

TLevelHand::Turn TLevelHand::Watch(int frame) {
  if (Control::CurrScreen != MainGame || !MainGame->Level) return Turn::Away;
  if (MainGame->Level.get() != level_) Begin();
  if (ended_) return Turn::Ended;
  if (frame == watched_) return Turn::Playing;
  watched_ = frame;
  ++result.frames;
  auto& screen = *MainGame;
  // A board without a move is reshuffled by the screen (the crystal's reshuffle is the hand's
  // own tool and not counted).
  if (screen.Mode == 5 && lastMode_ != 5 && !crystalUsed_) ++result.reshuffles;
  if (screen.Mode == 5) crystalUsed_ = false;
  lastMode_ = screen.Mode;
  if (screen.State == 2 || screen.State == 3) {
    result.won = screen.State == 2;
    result.lost = screen.State == 3;
    Finish();
    return Turn::Ended;
  }
  return Turn::Playing;
}

TLevelHand::Turn TLevelHand::OnFrame(TRig& rig, int frame, const TPointerScale& pointer) {
  if (const Turn turn = Watch(frame); turn != Turn::Playing) return turn;
  auto& screen = *MainGame;
  // The plan in hand goes first, one step a frame as its time comes.
  while (!plan_.empty() && plan_.front().at <= frame) {
    const TStep step = plan_.front();
    plan_.erase(plan_.begin());
    rig.MovePointer(pointer.PixelX(step.x), pointer.PixelY(step.y));
    if (step.button == TStep::Button::Down) rig.PressButton();
    if (step.button == TStep::Button::Up) rig.ReleaseButton();
  }
  if (!plan_.empty()) return Turn::Playing;
  if (!screen.ShowedPopUps.IsEmpty()) return Turn::Covered;
  if (screen.State != 0 || screen.Mode != 0 || !AtRest()) {
    restSince_ = -1;
    return Turn::Playing;
  }
  if (restSince_ < 0) {
    restSince_ = frame;
    restSinceMs_ = AppMilliSecs();
  }
  if (frame - restSince_ < kRestFrames || frame - lastMove_ < framesPerMove_ ||
      MilliSecsBetween(AppMilliSecs(), restSinceMs_) < thinkMs_) {
    return Turn::Playing;
  }
  CountEmpty();
  if (shootBoard_) {
    // The board is shot once the captions over it have gone.
    if (!CaptionsList.IsEmpty()) return Turn::Playing;
    ShootBoard(rig, pointer);
    Finish();
    return Turn::Ended;
  }
  TilePtr a, b;
  int moves = 0;
  const bool swap = BestSwap(a, b, moves);
  lastMove_ = frame;
  restSince_ = -1;
  if (PlanTool(frame, moves)) return Turn::Playing;
  if (!swap) return Turn::Playing;  // the screen reshuffles a board without a move
  Click(frame, a->ActDrawX, a->actDrawY);
  Click(frame + 2 + kClickHold + kBetweenClicks, b->ActDrawX, b->actDrawY);
  ++result.moves;
  return Turn::Playing;
}

void TLevelHand::Finish() {
  ended_ = true;
  if (MainGame && MainGame->Level) {
    result.seconds = MainGame->Level->Seconds;
    result.maxSeconds = MainGame->Level->MaxSeconds;
    result.coins = MainGame->Level->Cash;
    result.totalCoins = MainGame->Level->TotalCoins;
    if (result.won) result.stars = MainGame->GetStars();
  }
  if (CurrProfile) result.chargesLeft = CurrProfile->CurrPowerUp;
}

namespace {

// One level from the main menu: the pointer is calibrated, the player is set to the level,
// and the hand plays it; a window over the board (a story dialog, say) is clicked through.
class TBot {
 public:
  explicit TBot(const TBotOptions& options)
      : options_(options),
        hand_(options.seed, options.framesPerMove, options.shootBoard, options.thinkMs) {}

  void OnFrame(TRig& rig, int frame);
  TBotResult result;

 private:
  void Enter();
  void Stop(TRig& rig);

  TBotOptions options_;
  TLevelHand hand_;
  TPointerCalibration calibration_;
  enum class Phase { Menu, Calibrating, Level } phase_ = Phase::Menu;
  bool entered_ = false;
  int lastWindowClick_ = 0;
};

void TBot::OnFrame(TRig& rig, int frame) {
  if (frame >= options_.maxFrames) Stop(rig);
  switch (phase_) {
    case Phase::Menu:
      if (Control::CurrScreen != MainMenu || !CurrProfile) return;
      phase_ = Phase::Calibrating;
      [[fallthrough]];
    case Phase::Calibrating:
      calibration_.OnFrame(rig);
      if (calibration_.Done()) Enter();
      return;
    case Phase::Level:
      break;
  }
  switch (hand_.OnFrame(rig, frame, calibration_.Scale())) {
    case TLevelHand::Turn::Away:
      if (entered_) Stop(rig);  // the level screen was left
      return;
    case TLevelHand::Turn::Ended:
      Stop(rig);
      return;
    case TLevelHand::Turn::Covered:
      if (frame - lastWindowClick_ >= kWindowClickFrames) {
        lastWindowClick_ = frame;
        const auto& pointer = calibration_.Scale();
        rig.MovePointer(pointer.PixelX(512), pointer.PixelY(600));
        rig.PressButton();
        rig.ReleaseButton();
      }
      return;
    case TLevelHand::Turn::Playing:
      entered_ = true;
      return;
  }
}

// The bot's player takes up the campaign at the chosen level, as the map's Play would start it.
void TBot::Enter() {
  Settings::TutorialOn = 0;
  TProfile& player = *CurrProfile;
  player.FLOW_StartNew();
  player.Tips.clear();
  player.CurrStageID = options_.stage;
  player.CurrLevelId = options_.level;
  player.Mode = options_.mode;
  player.CurrPowerUp = options_.charges;
  if (options_.unlockAll && player.Map) player.Map = std::make_shared<TUnlockedMap>(player.Map);
  SeedRnd(options_.seed);
  phase_ = Phase::Level;
  player.FLOW_PlayFromMap();
}

void TBot::Stop(TRig& rig) {
  result = hand_.result;
  result.frames = rig.Frame();
  if (!result.entered && CurrProfile) result.chargesLeft = CurrProfile->CurrPowerUp;
  rig.Stop();
}

}  // namespace

TBotResult PlayLevelWithBot(const TBotOptions& options) {
  TempFolder home;
  TEnvGuard env{"HOME", home.Root().string()};
  home.Write("Library/Preferences/.Velmora/Data/Settings.txt",
             "SoundVolume = 0.0\nMusicVolume = 0.0\nFullScreen = 1\nMusicOn = 0\nSoundOn = 0\n"
             "TutorialOn = 0\n");
  SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());
  // The options read from this run's file are the program's own values; a later run in the
  // same process starts from the ones held before, as a new program would.
  const auto settings =
      std::tuple{Settings::SoundVolume, Settings::MusicVolume, Settings::FullScreen,
                 Settings::MusicOn,     Settings::SoundOn,     Settings::TutorialOn};
  TBot bot(options);
  {
    TRig rig({.drawing = options.drawing, .maxFrames = options.maxFrames + 10000});
    rig.Run(RunVelmora, [&](TRig& r, int frame) { bot.OnFrame(r, frame); });
  }
  std::tie(Settings::SoundVolume, Settings::MusicVolume, Settings::FullScreen, Settings::MusicOn,
           Settings::SoundOn, Settings::TutorialOn) = settings;
  SetMessageBoxBackend(nullptr);
  return bot.result;
}
