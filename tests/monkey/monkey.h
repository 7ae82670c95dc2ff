#pragma once

#include <cstdint>

#include "platform/core/string.h"

/// What one monkey run did and what it saw go wrong.
struct TMonkeyReport {
  long long frames = 0;
  int starts = 0;
  int screensSeen = 0;
  /// Empty when nothing went wrong; else the first fault, with the frame it was seen at.
  String fault;
};

/// Runs the real game from an empty home folder for about `frames` frames of seeded random
/// clicks, drags, keys, focus changes, quits and frame times from 0 to 500 ms. A quit starts
/// the game again on the same home folder. Faults: a run that fails (ends with a status other than
/// 0), a quit request not honoured, a message box, and a window that keeps all input from the
/// player (shown on top and locked) for a minute of game time.
TMonkeyReport RunMonkey(std::uint64_t seed, long long frames);
