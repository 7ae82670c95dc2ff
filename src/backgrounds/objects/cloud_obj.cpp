/*
 * Moves, fades and draws one cloud. Draw calls Update, which moves the cloud and may end in
 * Destroy, so a cloud that is not drawn also stands still.
 */
#include "backgrounds/objects/cloud_obj.h"

#include <algorithm>

#include "app/system/app_clock.h"
#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

int TCloudObj::Free() {
  Img.reset();
  list = nullptr;
  dim.reset();
  return 0;
}

int TCloudObj::Draw(float offsetX) {
  if (AppMilliSecs() < StartTime) return 0;
  // The cloud may leave its list in its step; it stays alive to the end of this call.
  const auto self = shared_from_this();
  Update();
  // Destroy releases the picture, so a cloud that has just left stops here.
  if (!Img) return 0;
  SetColor(255, 255, 255);
  SetRotation(0);
  SetScale(1, 1);
  SetBlend(Blend::Alpha);
  SetAlpha(alpha * StandardAlpha * BackgroundAlpha);
  DrawImage(Img, x + offsetX, y);
  return 0;
}

int TCloudObj::Update_MoveRight() {
  if (!dim) return 0;
  const float right = x + static_cast<float>(ImageWidth(Img));
  // For a band from 0 to 800 the limit is 672: a right edge at 736 gives an alpha of 0.5, and one
  // at 800 gives 0 and removes the cloud.
  const float limit = static_cast<float>(Int(dim->x + dim->w - 128));
  if (right > limit) {
    const float e = std::min(right - limit, 128.0f);
    alpha = 1 - e / 128;
    if (e == 128) Destroy();
  } else if (x > dim->x && x < dim->x + 128) {
    alpha = (x - dim->x) / 128;
  } else {
    alpha = 1;
  }
  return 0;
}

int TCloudObj::Update() {
  x += speed * delta;
  if (speed < 0) {
    Update_MoveLeft();
  } else if (speed > 0) {
    Update_MoveRight();
  }
  return 0;
}

int TCloudObj::Destroy() {
  // The removal comes first, because Free clears the list pointer.
  if (list) list->Remove(shared_from_this());
  Free();
  return 0;
}
