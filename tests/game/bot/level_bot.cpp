#include "game/bot/level_bot.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "app/scene/control.h"
#include "app/support/temp_folder.h"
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
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"
#include "platform/core/random.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"

namespace {

using TilePtr = std::shared_ptr<TM3Tile>;

// A board is quiet this many frames before the bot looks at it, as a person's eye would wait.
constexpr int kRestFrames = 20;
// Frames between the press and the release of a click, and between the two clicks of a swap.
constexpr int kClickHold = 4;
constexpr int kBetweenClicks = 10;
// A window over the board is clicked at this pace.
constexpr int kWindowClickFrames = 45;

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

// The player's own map, with every power-up button counted as unlocked.
class TUnlockedMap : public TProfileMap {
 public:
  explicit TUnlockedMap(std::shared_ptr<TProfileMap> map) : map_(std::move(map)) {}
  void Save(const TBlockFilePtr& block) override { map_->Save(block); }
  void Load(const TBlockFilePtr& block) override { map_->Load(block); }
  void Prepare() override { map_->Prepare(); }
  void Draw() override { map_->Draw(); }
  void SetMaskAtTarget() override { map_->SetMaskAtTarget(); }
  bool isObject_ForPowerUp(int) override { return true; }

 private:
  std::shared_ptr<TProfileMap> map_;
};

// One step of the bot's plan: at frame `at`, the pointer goes to (x, y) in layout coordinates
// and the left button goes down or up (or stays).
struct TStep {
  int at = 0;
  float x = 0;
  float y = 0;
  enum class Button { Keep, Down, Up } button = Button::Keep;
};

class TBot {
 public:
  explicit TBot(const TBotOptions& options)
      : options_(options), random_(static_cast<std::mt19937::result_type>(options.seed)) {}

  void OnFrame(TRig& rig, int frame);
  TBotResult result;

 private:
  void Calibrate(TRig& rig, int frame);
  void Enter();
  void Play(TRig& rig, int frame);
  void Finish(TRig& rig);
  bool AtRest() const;
  void CountEmpty();
  bool BestSwap(TilePtr& a, TilePtr& b, int& moves);
  bool PlanTool(int frame, int moves);
  void Click(int at, float x, float y);
  void Point(TRig& rig, float x, float y);
  void ShootBoard(TRig& rig);

  TBotOptions options_;
  std::mt19937 random_;
  enum class Phase { Menu, Calibrating, Entering, Level } phase_ = Phase::Menu;
  int calibrateFrame_ = 0;
  // Layout coordinates from pointer pixels: layout = scale * pixel + offset.
  float scaleX_ = 1, offsetX_ = 0, scaleY_ = 1, offsetY_ = 0;
  float x0_ = 0, y0_ = 0;
  std::vector<TStep> plan_;
  int lastMove_ = -100000;
  int restSince_ = -1;
  int lastWindowClick_ = 0;
  int lastMode_ = 0;
  bool crystalUsed_ = false;
};

// The board's cells, a tile's half width around, from the frame just shown.
void TBot::ShootBoard(TRig& rig) {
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
  const int x = static_cast<int>((left - offsetX_) / scaleX_);
  const int y = static_cast<int>((top - offsetY_) / scaleY_);
  const int w = static_cast<int>((right - left) / scaleX_);
  const int h = static_cast<int>((bottom - top) / scaleY_);
  result.board = shot->Window(x, y, w, h);
}

void TBot::Point(TRig& rig, float x, float y) {
  rig.MovePointer(static_cast<int>((x - offsetX_) / scaleX_ + 0.5f),
                  static_cast<int>((y - offsetY_) / scaleY_ + 0.5f));
}

void TBot::Click(int at, float x, float y) {
  plan_.push_back({at, x, y, TStep::Button::Keep});
  plan_.push_back({at + 2, x, y, TStep::Button::Down});
  plan_.push_back({at + 2 + kClickHold, x, y, TStep::Button::Up});
}

void TBot::OnFrame(TRig& rig, int frame) {
  result.frames = frame;
  if (frame >= options_.maxFrames) Finish(rig);
  switch (phase_) {
    case Phase::Menu:
      if (Control::CurrScreen != MainMenu || !CurrProfile) return;
      phase_ = Phase::Calibrating;
      calibrateFrame_ = frame;
      rig.MovePointer(100, 100);
      return;
    case Phase::Calibrating:
      Calibrate(rig, frame);
      return;
    case Phase::Entering:
    case Phase::Level:
      Play(rig, frame);
      return;
  }
}

// The pointer's pixels become layout coordinates through the window's scale and the canvas's
// shift; two points read back through the game's own mouse give both.
void TBot::Calibrate(TRig& rig, int frame) {
  if (frame == calibrateFrame_ + 1) {
    x0_ = mouse->x;
    y0_ = mouse->y;
    rig.MovePointer(900, 700);
    return;
  }
  if (frame < calibrateFrame_ + 2) return;
  scaleX_ = (mouse->x - x0_) / 800;
  scaleY_ = (mouse->y - y0_) / 600;
  offsetX_ = x0_ - 100 * scaleX_;
  offsetY_ = y0_ - 100 * scaleY_;
  rig.MovePointer(0, 0);
  Enter();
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
  phase_ = Phase::Entering;
  player.FLOW_PlayFromMap();
}

bool TBot::AtRest() const {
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

void TBot::CountEmpty() {
  int empty = 0;
  for (const auto& cell : MainGame->Level->tile) {
    if (cell->td[0] && cell->obstacles.empty() && !cell->chip) ++empty;
  }
  result.emptyAtRest = std::max(result.emptyAtRest, empty);
}

bool TBot::BestSwap(TilePtr& a, TilePtr& b, int& moves) {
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
  int best = 0;
  moves = 0;
  for (int r = 0; r < level.rows; ++r) {
    for (int c = 0; c < level.cols; ++c) {
      for (const auto& step : {std::pair{0, 1}, std::pair{1, 0}}) {
        const auto p = level.GetTileByPosition(r, c);
        const auto q = level.GetTileByPosition(r + step.first, c + step.second);
        if (!p || !q || !p->td[0] || !q->td[0] || !p->chip || !q->chip) continue;
        if (!p->isFreeToSwapChip() || !q->isFreeToSwapChip()) continue;
        std::set<const TM3Tile*> hit;
        for (const auto& list : {game.SwapChipsTemp(p->r, p->c, q->r, q->c),
                                 game.SwapChipsTemp(q->r, q->c, p->r, p->c)}) {
          if (!list) continue;
          for (const auto& t : *list) hit.insert(t.get());
        }
        if (hit.empty()) continue;
        ++moves;
        int score = 1 + std::uniform_int_distribution<int>(0, 4)(random_);
        for (const auto* t : hit) score += CellWorth(*t) + nearReds(*t);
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

// A charged tool is used as soon as it is ready, aimed where it clears the most coin layers;
// the reshuffle waits until the board has hardly a move left.
bool TBot::PlanTool(int frame, int moves) {
  TProfile& player = *CurrProfile;
  const auto& level = *MainGame->Level;
  for (int i = 0; i < 6; ++i) {
    auto& button = *MainGame->PowerUp[static_cast<std::size_t>(i)];
    if (!player.isPowerUpAvailable(i) || !button.isActivated || !button.Chip) continue;
    if (i == 4 && moves > 2) continue;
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

void TBot::Play(TRig& rig, int frame) {
  if (Control::CurrScreen != MainGame || !MainGame->Level) {
    if (phase_ == Phase::Level) Finish(rig);  // the level screen was left
    return;
  }
  phase_ = Phase::Level;
  result.entered = true;
  auto& screen = *MainGame;
  // A board without a move is reshuffled by the screen (the crystal's reshuffle is the bot's
  // own tool and not counted).
  if (screen.Mode == 5 && lastMode_ != 5 && !crystalUsed_) ++result.reshuffles;
  if (screen.Mode == 5) crystalUsed_ = false;
  lastMode_ = screen.Mode;
  if (screen.State == 2 || screen.State == 3) {
    result.won = screen.State == 2;
    result.lost = screen.State == 3;
    Finish(rig);
  }
  // The plan in hand goes first, one step a frame as its time comes.
  while (!plan_.empty() && plan_.front().at <= frame) {
    const TStep step = plan_.front();
    plan_.erase(plan_.begin());
    Point(rig, step.x, step.y);
    if (step.button == TStep::Button::Down) rig.PressButton();
    if (step.button == TStep::Button::Up) rig.ReleaseButton();
  }
  if (!plan_.empty()) return;
  // A window over the board (a story dialog, say) is clicked through.
  if (!screen.ShowedPopUps.IsEmpty()) {
    if (frame - lastWindowClick_ >= kWindowClickFrames) {
      lastWindowClick_ = frame;
      Click(frame, 512, 600);
    }
    return;
  }
  if (screen.State != 0 || screen.Mode != 0 || !AtRest()) {
    restSince_ = -1;
    return;
  }
  if (restSince_ < 0) restSince_ = frame;
  if (frame - restSince_ < kRestFrames || frame - lastMove_ < options_.framesPerMove) return;
  CountEmpty();
  if (options_.shootBoard) {
    // The board is shot once the captions over it have gone.
    if (!CaptionsList.IsEmpty()) return;
    ShootBoard(rig);
    Finish(rig);
  }
  TilePtr a, b;
  int moves = 0;
  const bool swap = BestSwap(a, b, moves);
  lastMove_ = frame;
  restSince_ = -1;
  if (PlanTool(frame, moves)) return;
  if (!swap) return;  // the screen reshuffles a board without a move
  Click(frame, a->ActDrawX, a->actDrawY);
  Click(frame + 2 + kClickHold + kBetweenClicks, b->ActDrawX, b->actDrawY);
  ++result.moves;
}

void TBot::Finish(TRig& rig) {
  if (MainGame && MainGame->Level) {
    result.seconds = MainGame->Level->Seconds;
    result.maxSeconds = MainGame->Level->MaxSeconds;
    result.coins = MainGame->Level->Cash;
    result.totalCoins = MainGame->Level->TotalCoins;
    if (result.won) result.stars = MainGame->GetStars();
  }
  if (CurrProfile) result.chargesLeft = CurrProfile->CurrPowerUp;
  rig.Stop();
}

}  // namespace

TBotResult PlayLevelWithBot(const TBotOptions& options) {
  TTempFolder home;
  TEnvGuard env{"HOME", home.Native().string()};
  home.Write("Library/Preferences/.Velmora/Data/Settings.txt",
             "SoundVolume = 0.0\nMusicVolume = 0.0\nFullScreen = 1\nMusicOn = 0\nSoundOn = 0\n"
             "TutorialOn = 0\n");
  SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());
  TBot bot(options);
  {
    TRig rig({.drawing = options.drawing, .maxFrames = options.maxFrames + 10000});
    rig.Run(RunVelmora, [&](TRig& r, int frame) { bot.OnFrame(r, frame); });
  }
  SetMessageBoxBackend(nullptr);
  return bot.result;
}
