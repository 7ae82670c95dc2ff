#pragma once

#include <memory>

#include "platform/core/list.h"

class TM3Chip;
class TM3Game;
class TM3Level;
class TM3Tile;

/// Finds the straight runs of same-kind chips through one tile: the vertical and the
/// horizontal run, each kept when it is at least three long with the tile. A module of
/// class-level values; every search gives it new lists, so a list it has returned never changes
/// when a later search runs.
class SwapMatchFinder {
 public:
  static TM3Game* game;
  static const TM3Tile* tile;
  static TM3Level* level;
  static std::shared_ptr<TList<TM3Tile>> VMatch;
  static std::shared_ptr<TList<TM3Tile>> HMatch;
  static std::shared_ptr<TList<TM3Tile>> allMatches;
  static TM3Tile* _tile;

  static bool isTileProper(int row, int col);
  static bool isTileMatch(const TM3Chip* a, const TM3Chip* b);
  static void FindMatches_Vertical_UP();
  static void FindMatches_Vertical_DOWN();
  static void FindMatches_Horizontal_LEFT();
  static void FindMatches_Horizontal_RIGHT();
  /// The centre, then the tiles above, below, left and right of it (nearest first), or a new
  /// empty list.
  static std::shared_ptr<TList<TM3Tile>> FindMatches(TM3Game* board, const TM3Tile* at);
  static std::shared_ptr<TList<TM3Tile>> SumMatches();

 private:
  static void Scan(int dr, int dc, TList<TM3Tile>& into);
};
