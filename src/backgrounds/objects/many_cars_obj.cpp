/*
 * Advances one car along its road and draws it in the same step, the body first and both wheels
 * over it.
 */
#include "backgrounds/objects/many_cars_obj.h"

#include <algorithm>

#include "framework/core/frame_delta.h"
#include "platform/graphics/draw.h"

int TManyCarsObj::Draw() {
  if (Per == 1) {
    Destroy();
    return 0;
  }
  // The clamp gives exactly 1 at the end, which the equality test above needs; the arrived car is
  // drawn once before the next call removes it.
  Per = std::min(Per + Speed * delta, 1.0f);
  x = StartX + (targetX - StartX) * Per;
  Rotation += 15 * delta;
  if (Rotation > 360) Rotation -= 360;
  const float flip = static_cast<float>(DrawScaleX);
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetScale(flip, 1);
  SetRotation(0);
  SetAlpha(1);
  DrawImage(img, x, y);
  SetRotation(Rotation * -flip);
  for (int k = 0; k < 2; ++k) {
    DrawImage(WheelImg[k], x + flip * static_cast<float>(WheelX[k]),
              y + static_cast<float>(WheelY[k]));
  }
  SetRotation(0);
  return 0;
}

int TManyCarsObj::Destroy() {
  // The caller's walk holds this car, so it lives to the end of the call.
  if (List) List->Remove(shared_from_this());
  List = nullptr;
  img.reset();
  return 0;
}
