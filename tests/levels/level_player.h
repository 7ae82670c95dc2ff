#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/support/test_env.h"

/// What one played level came to.
struct TLevelPlay {
  bool won = false;
  int moves = 0;
  int reshuffles = 0;
  int frames = 0;  // frames of board animation, at 60 a second
  int coins = 0;   // coins the level pays in all
  int redsLeft = 0;
};

/// One shipped level on the engine, without a screen: it loads the game's own catalogues and
/// level file with the engine's readers and plays on them as the level screen would, one frame
/// at a time. Its player is simple and seeded: of the swaps that make a line it takes the one
/// that wears the most tiles, frees the most chains and opens the most chests, and when the
/// board has no move it reshuffles the free chips as the screen does, so the play needs no
/// clock and ends only when the level is cleared or the move budget runs out.
class TLevelPlayer {
 public:
  /// `data` is the data folder (the repository's assets/), `path` the level file within it.
  TLevelPlayer(const std::string& data, const std::string& path, std::uint64_t seed);

  TTestEnv env;
  TTestHost host;
  TM3Game game;
  std::shared_ptr<TM3Level> level;

  bool Loaded() const { return level && level->rows > 0 && level->cols > 0; }
  /// Whether three of a kind stand in a line anywhere.
  bool StandingRun();
  /// Cells that still hold a coin (a base layer above the cleared one).
  int Reds() const;
  /// Cells without obstacles whose chip is taken away, then the board left to refill; returns
  /// the cells (row * cols + col) that stay empty.
  std::vector<int> EmptyAfterRefill();
  /// Plays until the level is won or `budget` moves are made.
  TLevelPlay Play(int budget);

  /// Runs frames until nothing moves any more; false when the budget runs out first.
  bool Settle(int budget = 6000);

 private:
  void Frame();
  bool AtRest() const;
  bool BestMove(std::shared_ptr<TM3Tile>& a, std::shared_ptr<TM3Tile>& b);
  void Reshuffle();

  std::mt19937 random_;
  int frames_ = 0;
};
