#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics/pixmap.h"
#include "support/rig.h"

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

/// Plays one level of the real game the way a person would: the whole program runs in the rig
/// from its start-up, and once the main menu stands the bot's player is set to the level and
/// the game's own flow carries it onto the level screen. From there the bot acts only through
/// the mouse: it clicks two neighbouring chips to swap them, clicks a charged power-up button
/// and then the board where that tool does the most good, and clicks away any window over the
/// board. It reads the board through the engine's public state to choose, waits for the board
/// to come to rest and keeps to its pace. It prefers swaps that clear coin tiles, wear
/// two-hit tiles, free chains and open chests, and breaks ties with its own seeded numbers.
TBotResult PlayLevelWithBot(const TBotOptions& options);
