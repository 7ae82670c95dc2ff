#pragma once

#include <memory>

#include "platform/core/list.h"

class TM3Chip;
class TM3Game;
class TM3Level;
class TM3Tile;

/// Finds the connected group of idle same-kind chips around a tile (neighbours up, down, left
/// and right), kept when it holds at least three. It marks visited tiles in their `FinderInt`,
/// which each tile clears in its own update. A module of class-level values; every search gives
/// it new lists.
class GroupMatchFinder {
 public:
  static TM3Game* game;
  static TM3Tile* tile;
  static TM3Level* level;
  static std::shared_ptr<TList<TM3Chip>> matchesList;
  static std::shared_ptr<TList<TM3Chip>> FindList;

  static std::shared_ptr<TList<TM3Chip>> FindMatches(TM3Tile* at);
  static std::shared_ptr<TList<TM3Chip>> FillMatches();
  static void AddM3Tile(const TM3Tile& at);
  static void AddM3Tile_ByVector(const TM3Tile& at, int dr, int dc);
};
