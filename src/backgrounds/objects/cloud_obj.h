#pragma once

#include <memory>

#include "framework/values/dim.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"

/// One cloud drifting right across its band: it fades in over the band's first 128 pixels,
/// out while its right edge crosses the last 128, and leaves the band's list when its right
/// edge reaches the far edge. Clouds are only ever emitted moving right.
class TCloudObj : public std::enable_shared_from_this<TCloudObj> {
 public:
  virtual ~TCloudObj() = default;

  TImagePtr Img;
  /// The band's list of clouds; it does not own it.
  TList<TCloudObj>* list = nullptr;
  TDimPtr dim;
  float StandardAlpha = 0;
  float alpha = 0;
  float speed = 0;
  float x = 0, y = 0;
  int StartTime = 0;

  virtual int Free();
  /// Moves and draws the cloud, `offsetX` to the right of its place.
  virtual int Draw(float offsetX = 0);
  virtual int Update_MoveLeft() { return 0; }
  virtual int Update_MoveRight();
  virtual int Update();
  virtual int Destroy();
};
