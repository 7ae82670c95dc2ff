#pragma once

#include <memory>

#include "match3/support/m3_canvas.h"

class TRCMFile;
class TM3Game;

/// An obstacle type: a layer that lies on a tile over its chip, such as a chain or a chest. A
/// hit replaces it by its lower form, or takes it off the tile when it has none. Types are
/// shared by every tile that shows them.
class TM3Obstacle : public std::enable_shared_from_this<TM3Obstacle> {
 public:
  /// The kind of a chest, which breaks when a neighbour is hit.
  static constexpr int kChest = 2;
  /// The kind through which a reshuffle still reaches the chip.
  static constexpr int kReshuffled = 1;

  virtual ~TM3Obstacle() = default;

  int id = 0;
  int Typ = 0;
  bool isNonMatch = false;
  std::shared_ptr<TM3Img> gfx;
  int HigherId = 0;
  int LowerId = 0;
  TM3Obstacle* HigherObstacle = nullptr;
  TM3Obstacle* LowerObstacle = nullptr;
  TM3Game* myM3Game = nullptr;

  virtual void LoadGFX() { M3LoadImages({gfx}); }
  virtual void FreeGFX() {}
  virtual void draw(float x, float y);
};

/// Reads entry n of the obstacles file; always a new type, also for an entry without keys.
std::shared_ptr<TM3Obstacle> LoadM3ObstacleEntry(const TRCMFile& file, int n, TM3Game* game,
                                                 bool queueLoad, bool deferLoad);
std::shared_ptr<TM3Obstacle> CreateM3Obstacle(const String& gfxSpec, int id, int typ, int lowerId,
                                              int higherId, TM3Game* game, bool isNonMatch,
                                              bool queueLoad, bool deferLoad);
TM3Obstacle* GetObstacle(TM3Game& game, int id);
