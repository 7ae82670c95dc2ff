#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "platform/graphics/pixmap.h"
#include "support/rig.h"

class TM3Tile;

/// Which level the bot plays and how: the campaign position, the mode, the seed of the game's
/// random numbers, the power-up charges it starts with and its pace.
struct TBotOptions {
  int stage = 1;
  int level = 1;
  /// 0 relaxed, 1 timed.
  int mode = 0;
  std::uint64_t seed = 1;
  /// The charge of each power-up button at the level's start.
  std::array<int, 6> charges{};
  /// Frames between the starts of two moves: 120 is a move in two seconds.
  int framesPerMove = 120;
  /// Milliseconds of the game's clock that the hand looks at a settled board before each move
  /// and each tool, as a person finding the move would; 0 acts as soon as the board rests.
  int thinkMs = 0;
  /// Every power-up button unlocked, as for a player who has built the whole city; otherwise
  /// the buttons that a new game's map unlocks.
  bool unlockAll = false;
  /// With OpenGL drawing: keep a picture of the board as play begins, and stop there.
  bool shootBoard = false;
  TRigOptions::Drawing drawing = TRigOptions::Drawing::None;
  /// The run gives up after this many frames (four hours of game time by default).
  int maxFrames = 60 * 60 * 60 * 4;
};

/// What one level played by the bot came to.
struct TBotResult {
  bool entered = false;
  bool won = false;
  bool lost = false;
  int moves = 0;
  /// Power-ups used, in all and by button.
  int tools = 0;
  std::array<int, 6> toolUses{};
  int reshuffles = 0;
  /// The level's own clock at the end.
  int seconds = 0;
  int maxSeconds = 0;
  int stars = 0;
  int coins = 0;
  int totalCoins = 0;
  /// The most playable cells seen empty on a board at rest: 0 when every cell refilled.
  int emptyAtRest = 0;
  int frames = 0;
  /// The charge of each power-up button at the end.
  std::array<int, 6> chargesLeft{};
  /// The board as its play began, cut from the screen (with `shootBoard` only).
  TPixmapPtr board;
};

/// How the pointer's pixels map to the game's layout coordinates: layout = scale * pixel +
/// offset on each axis. Two pointer positions read back through the game's own mouse give it.
struct TPointerScale {
  float scaleX = 1;
  float offsetX = 0;
  float scaleY = 1;
  float offsetY = 0;
  int PixelX(float x) const { return static_cast<int>((x - offsetX) / scaleX + 0.5f); }
  int PixelY(float y) const { return static_cast<int>((y - offsetY) / scaleY + 0.5f); }
};

/// Finds the pointer scale: the pointer is moved to two known pixels on two frames and the
/// game's mouse read after each. Feed it every frame from the first one on which the game's
/// mouse exists; it is done once `Done` holds.
class TPointerCalibration {
 public:
  void OnFrame(TRig& rig);
  bool Done() const { return step_ >= 3; }
  const TPointerScale& Scale() const { return scale_; }

 private:
  int step_ = 0;
  float x0_ = 0;
  float y0_ = 0;
  TPointerScale scale_;
};

/// The hand that plays the level screen through the mouse, one frame at a time, while the
/// level screen is current and no window stands over it: it clicks two neighbouring chips to
/// swap them, clicks a charged power-up button and then the board where that tool does the
/// most good. It reads the board through the engine's public state to choose, waits for the
/// board to come to rest and keeps to its pace. It prefers swaps that clear coin tiles, wear
/// two-hit tiles, free chains and open chests, and breaks ties with its own seeded numbers.
class TLevelHand {
 public:
  TLevelHand(std::uint64_t seed, int framesPerMove, bool shootBoard = false, int thinkMs = 0);

  /// Set, the hand also likes swaps that make a board power-up (five to eight chips in one
  /// match), the bomb of seven most, as a player who wants to see each of them would.
  bool likesBoardPowerUps = false;
  /// The board power-up chips (101 cross, 102 lightning, 103 bomb) that the hand is after now:
  /// it takes a swap that makes one whenever there is one, and otherwise looks two moves ahead
  /// (the matched chips gone, those above fallen, the cells left unknown) for swaps that
  /// would set one up, as a player trying for them would.
  std::set<int> wantedBoardPowerUps;
  /// Set while a power-up is wanted at the relaxed pace, the hand also leaves the last few coin
  /// tiles standing for a while, so that the board stays in play.
  bool holdsLastCoins = false;

  enum class Turn {
    /// Not on a level screen with a board.
    Away,
    /// Playing.
    Playing,
    /// A window stands over the board; the hand waits.
    Covered,
    /// The level has ended, won or lost (see `result`), or the board was shot.
    Ended,
  };
  /// Watches the level screen without acting: a new board starts a fresh result, and the
  /// end of the level is recorded. Call it on every frame, whatever else runs.
  Turn Watch(int frame);
  /// One frame of play (watching included). Acts only when no window is over the board.
  Turn OnFrame(TRig& rig, int frame, const TPointerScale& pointer);
  /// True while clicks of a move are still to come.
  bool Busy() const { return !plan_.empty(); }
  /// The boards begun so far, and whether the last one has ended.
  int Levels() const { return levels_; }
  bool Ended() const { return ended_; }
  TBotResult result;

 private:
  // One step of the hand's plan: at frame `at`, the pointer goes to (x, y) in layout
  // coordinates and the left button goes down or up (or stays).
  struct TStep {
    int at = 0;
    float x = 0;
    float y = 0;
    enum class Button { Keep, Down, Up } button = Button::Keep;
  };
  void Begin();
  void Finish();
  bool AtRest() const;
  void CountEmpty();
  bool BestSwap(std::shared_ptr<TM3Tile>& a, std::shared_ptr<TM3Tile>& b, int& moves);
  bool PlanTool(int frame, int moves);
  void Click(int at, float x, float y);
  void ShootBoard(TRig& rig, const TPointerScale& pointer);

  std::mt19937 random_;
  int framesPerMove_;
  bool shootBoard_;
  int thinkMs_;
  const void* level_ = nullptr;
  bool ended_ = false;
  int levels_ = 0;
  int watched_ = -1;
  std::vector<TStep> plan_;
  int lastMove_ = -100000;
  int restSince_ = -1;
  // The game's clock when the board came to rest.
  int restSinceMs_ = 0;
  int lastMode_ = 0;
  bool crystalUsed_ = false;
  int heldMoves_ = 0;
  bool holding_ = false;
};

/// Plays one level of the real game the way a person would: the whole program runs in the rig
/// from its start-up, and once the main menu stands the bot's player is set to the level and
/// the game's own flow carries it onto the level screen. From there the bot acts only through
/// the mouse, with a `TLevelHand`, and clicks away any window over the board.
TBotResult PlayLevelWithBot(const TBotOptions& options);
