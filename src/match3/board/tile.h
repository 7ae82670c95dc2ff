#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/string.h"

class TM3Character;
class TM3ChipData;
class TM3Chip;
class TM3FlyingTile;
class TM3Game;
class TM3Level;
class TM3Obstacle;
class TM3TileData;

/// One cell of the board: a base and an upper tile layer, at most one chip, a stack of
/// obstacles (bottom first, only the top one is ever hit), creator and lock flags, its place on
/// the walk route and a walker standing on it. The tile answers what may fall into it, be
/// swapped, picked or walked over; it wears its layers down when a chip is cleared on it,
/// removes obstacles when they are hit, breaks chests on its four neighbours, spawns chips on
/// creator cells and runs its own light-up. The level owns the tiles.
class TM3Tile : public std::enable_shared_from_this<TM3Tile> {
 public:
  /// Tunable "CRUSHTILESEFFECT"; nothing reads it.
  static bool CrushTilesEffect;

  virtual ~TM3Tile() = default;

  std::array<TM3TileData*, 2> td{};
  TM3Level* myM3Level = nullptr;
  TM3Game* myM3Game = nullptr;
  /// Set by the host while a flying sprite carries the tile. Meanwhile the tile does not update,
  /// its chip and obstacles are not drawn, and its chip is not counted as on the board; the
  /// engine never looks into the flight itself.
  const TM3FlyingTile* myM3FlyingTile = nullptr;
  float tileW = 0;
  float tileH = 0;
  float tileWHalf = 0;
  float tileHHalf = 0;
  std::weak_ptr<TM3Character> character;
  std::vector<TM3Obstacle*> obstacles;
  std::shared_ptr<TM3Chip> chip;
  bool locked = false;
  bool isCreator = false;
  int trace = 0;
  int traceN = 0;
  TM3Tile* nextTile = nullptr;
  std::vector<int> Frame;
  int state = 0;
  int r = 0;
  int c = 0;
  float drawX = 0;
  float drawY = 0;
  float ActDrawX = 0;
  float actDrawY = 0;
  bool ozn = false;
  int FinderInt = 0;
  float Light = 0;
  float dLight = 0;
  int LightStartTime = 0;
  int LightTime = 0;

  virtual void Free();
  const std::shared_ptr<TM3Chip>& GetMyChip() const { return chip; }
  std::shared_ptr<TM3Tile> GetTileNeighbor(int dr, int dc) const;
  virtual void CountDrawPosition();

  // Drawing and the debug overlay (tile_draw.cpp).
  virtual void _drawDebugOver();
  virtual void _drawDebug();
  virtual void _drawDebugInfo(int x, int y);
  virtual void drawObstacles();
  virtual void drawObstaclesAt(float x, float y);
  virtual void DrawSpecialDebug();
  virtual void DrawFrame();
  virtual void draw();

  bool IsFlying() const { return myM3FlyingTile != nullptr; }
  bool isObstacledByChest() const;
  /// Some obstacle lies on the tile (a freed tile keeps empty entries, which block nothing).
  bool isObstaclesBlocking() const {
    for (const auto* obstacle : obstacles) {
      if (obstacle) return true;
    }
    return false;
  }
  bool isChipOfType(const TM3ChipData* type) const;
  bool isNonMatchObstacled() const;
  bool isChestObstacleTop() const;
  bool isFreeToChipFall() const;
  bool isFreeToMoveChip() const { return isFreeToChipFall() && !isObstaclesBlocking(); }
  bool isChipMoving() const;
  bool isFreeToSwapChip() const { return !isChipMoving() && !isObstaclesBlocking(); }
  bool isOver();
  bool isAvailableForPick() const { return !isObstaclesBlocking() && !locked && td[0]; }
  bool isSingleTD() const { return td[1] == nullptr; }
  /// 1 blocked by obstacles or an upper layer, 2 a walker stands here, 0 free.
  int isBlockedForWalk() const;

  virtual void _updateCreators();
  virtual void _updateLightUp();
  virtual void update();

  void SetCharacter(const std::shared_ptr<TM3Character>& walker, bool drop);
  void SetTrace(int value) { trace = value; }
  void SetLocked(bool value) { locked = value; }
  void SetTileData(TM3TileData* type, int layer);
  void SetTilesData(const String& text);
  /// Takes the chip (none empties the tile); the chip's former tile is not told.
  void SetChip(const std::shared_ptr<TM3Chip>& newChip);
  void SetObstaclesFromString(const String& text);
  void SetDataFromString(const String& text);
  void DropChip();
  void RemoveObstacle_Effect();
  void RemoveObstacle();
  void PrintState();
  void CheckMatchHere();
  void ClearDebugInfo() { ozn = false; }
  void MatchChestNeighbors();
  void MatchTileData(int layer, bool remove);
  void MatchAtMe();
  void MatchWithDestroy();
  void FireSmallBombHere();
  void LightUp(int delay, int duration);
};
