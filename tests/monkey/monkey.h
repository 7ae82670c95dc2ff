#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/core/string.h"

/// What one monkey run did and what it saw go wrong.
struct TMonkeyReport {
  long long frames = 0;
  int starts = 0;
  int screensSeen = 0;
  /// The names of the screens and windows that took input at some frame.
  std::set<std::string> seen;
  /// Liveness probes passed: Escape and clicks led from a place to another.
  int probes = 0;
  /// Guided starts that reached their place: a level's summary, its lost-level window, the
  /// outro, a raid.
  int guided = 0;
  /// Empty when nothing went wrong; else the first fault, with the frame it was seen at.
  String fault;
};

/// Runs the real game from an empty home folder for about `frames` frames of seeded random
/// clicks, drags, keys, focus changes, quits and frame times from 0 to 500 ms. Each start lasts
/// a while and ends in a quit; the next start finds what the game saved, sometimes moved on as
/// a player who kept playing would find it (on the city map with money, at another level, at
/// the campaign's end). The starts after the first, and some later ones, are guided to a place
/// first (a level played to its win with its tips, a timed level left until it is lost, the
/// outro, a chapter's raid) and let loose there; a run lasts at least until its first four
/// guided starts are through, so every run reaches those places. Faults: a
/// run that fails (ends with a status other than 0), a quit request not honoured, a message box, a
/// window that keeps all input from the player (shown on top and locked) for a minute of game time,
/// and a game that stops taking input: now and then the monkey presses Escape and clicks the
/// buttons in reach, and the screen or the window on top must change within a set number of frames.
TMonkeyReport RunMonkey(std::uint64_t seed, long long frames);
