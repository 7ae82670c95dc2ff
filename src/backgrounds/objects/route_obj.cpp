/*
 * Moves one picture along a shared track, drawing it at its present progress before advancing it.
 */
#include "backgrounds/objects/route_obj.h"

#include <algorithm>

#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "platform/graphics/draw.h"

int TRouteObj::Free() {
  Img.reset();
  list = nullptr;
  Route.reset();
  d.reset();
  return 0;
}

int TRouteObj::Draw() {
  if (!Route || !d) return 0;
  // The object may leave its list below; it stays alive to the end of this call.
  const auto self = shared_from_this();
  Route->PutDim(*d, p);
  float alpha = 1;
  // With MinP 0.2, progress 0.05 gives alpha 0.25. For progress within 0 to 1, MinP 0 or MaxP 1
  // skips its own branch, so neither divides by zero.
  if (p < MinP) {
    alpha = p / MinP;
  } else if (p > MaxP) {
    alpha = 1 - (p - MaxP) / (1 - MaxP);
  }
  SetAlpha(alpha * BackgroundAlpha);
  SetColor(255, 255, 255);
  SetRotation(0);
  SetScale(1, 1);
  SetBlend(Blend::Alpha);
  DrawImage(Img, d->x, d->y);
  if (p == 1) {
    Destroy();
    return 0;
  }
  p = std::min(p + speed * delta, 1.0f);
  return 0;
}

int TRouteObj::Destroy() {
  if (list) list->Remove(shared_from_this());
  Free();
  return 0;
}
