#pragma once

#include <memory>

#include "level/flying/fly_object.h"
#include "platform/graphics/image.h"

class TM3Tile;

/// A bomb of the shield power-up: it waits unseen, fades in as it rises from its button over
/// the top of the screen, falls faster and faster onto its tile trailing fire, and sets off
/// the tile's small explosion when it lands.
class TFlyBomb : public TAdvFlyObject {
 public:
  static inline TImagePtr BombImage;

  std::shared_ptr<TM3Tile> t;
  int PartTime = 0;

  void OnDraw() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

std::shared_ptr<TFlyBomb> CreateFlyBomb(const std::shared_ptr<TM3Tile>& tile, int x, int y,
                                        int delay, int flyTime);
