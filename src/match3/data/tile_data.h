#pragma once

#include <memory>

#include "match3/support/m3_canvas.h"

class TM3Game;

/// A tile type: one state of a tile layer, with its image and the states before and after it.
/// A hit turns a layer into its younger type; the chain ends at a type without one. Types are
/// shared by every tile that shows them and never change during play.
class TM3TileData : public std::enable_shared_from_this<TM3TileData> {
 public:
  virtual ~TM3TileData() = default;

  int id = 0;
  std::shared_ptr<TM3Img> gfx;
  int olderId = 0;
  int youngerId = 0;
  TM3TileData* older = nullptr;
  TM3TileData* younger = nullptr;
  TM3Game* myM3Game = nullptr;

  virtual void LoadGFX() { M3LoadImages({gfx}); }
  virtual void FreeGFX() {}
  virtual void Draw(int x, int y);
};
