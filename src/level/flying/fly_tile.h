#pragma once

#include <memory>

#include "level/flying/fly_object.h"

class TM3Tile;

/// A board cell in flight: its base layer, chip and obstacles drawn at the flight's place with
/// its alpha, scale and rotation while the board leaves the cell out. An entry flight gives
/// the cell back to the board when it lands; an exit flight is kept and never gives it back.
class TM3FlyingTile : public TAdvFlyObject {
 public:
  std::shared_ptr<TM3Tile> t;

  void OnDraw() override;
  void OnDestroy() override;
  void Detach() override;
};

/// Where and how a cell flies; points in whole pixels.
struct TTileFlight {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
  int delay = 0;
  int flyTime = 0;
  float startA = 1, endA = 1, startRot = 0, endRot = 0, startS = 1, endS = 1;
};

std::shared_ptr<TM3FlyingTile> CreateM3FlyingTile(const std::shared_ptr<TM3Tile>& tile,
                                                  const TTileFlight& flight);
