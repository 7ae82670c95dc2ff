#pragma once

#include <memory>

#include "framework/values/dim.h"
#include "framework/values/track.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"

/// One picture travelling its route's track: it fades in up to progress `MinP`, fades out
/// from `MaxP`, and leaves the route's list in the draw that shows it at the end.
class TRouteObj : public std::enable_shared_from_this<TRouteObj> {
 public:
  virtual ~TRouteObj() = default;

  /// The route's list; it does not own it.
  TList<TRouteObj>* list = nullptr;
  TImagePtr Img;
  TDimPtr d = CreateDim(0, 0, 0, 0, 0, 0, 0, 0, 0);
  /// The route's track, shared.
  TTrackPtr Route;
  float p = 0;
  float speed = 0;
  float MinP = 0;
  float MaxP = 0;

  virtual int Free();
  virtual int Draw();
  virtual int Destroy();
};
