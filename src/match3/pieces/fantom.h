#pragma once

#include <memory>

#include "platform/core/list.h"

class TM3Chip;

/// A ghost of a chip that feeds a new board power-up: it turns once around the power-up's tile
/// while it closes in on it, shrinking, fading and glowing up and down, then disappears. It
/// scores nothing and does not wear the tile it left. It moves only while it is drawn.
class TM3ChipFantom : public std::enable_shared_from_this<TM3ChipFantom> {
 public:
  virtual ~TM3ChipFantom() = default;

  float x = 0;
  float y = 0;
  std::shared_ptr<TM3Chip> c;
  float cx = 0;
  float cy = 0;
  float per = 0;
  float speed = 0;
  float Dist = 0;
  float Angle = 0;

  virtual void Draw();
  virtual void Update();
  virtual void Destroy();
};

/// The live fantoms, which the level screen draws every frame.
extern TList<TM3ChipFantom> ChipFantomsList;

/// A fantom of the chip from (x, y) into (cx, cy); the chip leaves its tile at once.
std::shared_ptr<TM3ChipFantom> CreateM3ChipFantom(const std::shared_ptr<TM3Chip>& chip, float x,
                                                  float y, float cx, float cy, float speed);
void DrawChipFantoms();
