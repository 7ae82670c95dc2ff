#pragma once

#include <memory>

#include "framework/core/object.h"
#include "platform/graphics/image.h"

class TMapObject;

/// One of the four buy slots at the bottom of the map screen: the icon of the object it
/// offers, which rises into view after a delay, glows while the mouse rests on it, carries a
/// padlock while locked, slides back down once its object is bought, and sinks out of sight
/// with the rest of the interface while an object is built. The map screen owns, updates and
/// draws it; it is not a scene-tree node.
class TMapBuyButton : public TObject {
 public:
  std::shared_ptr<TMapObject> MapObject;
  int Index = 0;
  int BaseY = 0;
  int ShowY = 0;
  float x = 0;
  float y = 0;
  float p = 0;
  float dp = 0;
  int WaitTime = 0;
  int isOver = 0;
  float OverA = 0;
  float dOverA = 0;
  float MovePer = 0;
  float dMovePer = 0;

  static inline float Speed = 0.02f;
  static inline TImagePtr LockImg;

  virtual int isHidden();
  virtual float CountSpecialMove();
  virtual void Draw();
  virtual void UpdatePer();
  virtual void UpdateMove();
  virtual void UpdateOver();
  virtual void UpdateOverAlpha();
  virtual void UpdateMoveInOutSpecial();
  virtual void Update();
  virtual void Prepare();
  virtual void SetXY(float newX, float newY);
  virtual void Show(int delay, const std::shared_ptr<TMapObject>& object);
  virtual void Hide();
  virtual void HideNow();
  virtual void MoveIn();
  virtual void MoveOut();
};

using TMapBuyButtonPtr = std::shared_ptr<TMapBuyButton>;

TMapBuyButtonPtr CreateMapBuyButton(int index, int x, int y);
