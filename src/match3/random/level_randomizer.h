#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"

/// One cell of a random board outline: whether it is a board tile and whether a creator.
class TRandTile {
 public:
  int id = 0;
  int creator = 0;
  String toString() const { return id != 0 ? "#" : "_"; }
};

using TRandGrid = std::vector<std::vector<std::shared_ptr<TRandTile>>>;

/// Makes a random board outline with four random walks from the four edges, each stamping a
/// 3 × 3 block at every step, then marks the top-row tiles and every tile with open space
/// above it as creators. A module of class-level values; nothing in the game calls it.
class M3Randomizer {
 public:
  static int minLength;
  static int maxLength;
  static int rows;
  static int cols;
  static int actR;
  static int actC;

  static TRandGrid CreateM3Random_Level(int rows, int cols);
  static bool TileIsEmpty(const TRandGrid& grid, int r, int c);
  static void CreateM3Random_Creators(TRandGrid& grid);
  static void AddMoveDir(TRandGrid& grid, int dr, int dc, int r, int c);
  static void AddMove(TRandGrid& grid, int r, int c);
  static void CreateM3Random_Verticals(TRandGrid& grid);
  static TRandGrid CreateM3Random_EmptyArray(int rows, int cols);
};

TRandGrid RandomizeLevelShape(int rows, int cols);
