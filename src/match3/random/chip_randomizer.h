#pragma once

#include <vector>

#include "platform/core/string.h"

/// Deals a fresh grid of chip ids for a reshuffle: each cell drawn at random from the listed
/// ids, drawn again while it would complete three equal ids in a row or a column. It looks
/// only at the grid it deals. A module of class-level values that each deal replaces.
class M3ChipRandomizer {
 public:
  static std::vector<String> availables;
  /// The grid being dealt, [row][column].
  static std::vector<std::vector<int>> tile;
  static int rows;
  static int cols;

  static bool ChipNoMatch(int id, int r, int c);
  static bool MatchVertical(int id, int r, int c);
  static bool MatchHorizontal(int id, int r, int c);
  static bool TileMatch(int id, int r, int c);
  static int PutRandomChip(int r, int c);
  static int GetRandomChip();
  static std::vector<std::vector<int>> RandomizeArray(int rows, int cols, const String& ids);
};

std::vector<std::vector<int>> RandomizeChipArray(int rows, int cols, const String& ids);
