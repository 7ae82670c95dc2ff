#pragma once

#include <memory>

#include "platform/core/list.h"

class TM3Chip;
class TM3Game;
class TM3Level;

/// A chip leaving the board by falling off the screen: it hops up a little, falls faster and
/// faster while drifting to one side and trailing sparks, bounces back from below the bottom
/// edge, spins, bounces lower each time and fades out once a bounce is weak. Its list owns it;
/// it removes itself when it ends and then frees the chip's links.
class TM3Drop : public std::enable_shared_from_this<TM3Drop> {
 public:
  virtual ~TM3Drop() = default;

  TM3Game* myM3Game = nullptr;
  std::weak_ptr<TM3Level> myM3Level;
  std::shared_ptr<TM3Chip> obj;
  /// The list that holds the drop; not owned.
  TList<TM3Drop>* list = nullptr;
  float speed = -1;
  float x = 0;
  float y = 0;
  float ax = 0;
  float rot = 0;
  float Alpha = 1;
  float dAlpha = 1;
  int PartTime = 0;
  bool isRotating = false;
  float RotSpeed = 0;

  virtual void draw();
  virtual void Generate();
  virtual void update();
  virtual void Repulse();
  virtual void destroy();
};

/// A drop of the chip from (x, y), put into the list and moved once; none for no chip.
std::shared_ptr<TM3Drop> CreateM3Drop(const std::shared_ptr<TM3Chip>& obj, float x, float y,
                                      TM3Game* game, TList<TM3Drop>* list);
/// Advances and draws every drop of the list, in order.
void UpdateAndDrawDrops(TList<TM3Drop>& list);
