/*
 * Fades, turns and drifts one fog patch. Draw calls Update first, which steps alpha towards dAlpha
 * and ends in Destroy once the patch has faded out.
 */
#include "backgrounds/objects/fog_obj.h"

#include <algorithm>

#include "app/system/app_clock.h"
#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "platform/graphics/draw.h"

int TFogObj::Free() {
  Img.reset();
  list = nullptr;
  dim.reset();
  return 0;
}

int TFogObj::Draw() {
  if (AppMilliSecs() < StartTime) return 0;
  // The cloud may leave its list in its step; it stays alive to the end of this call.
  const auto self = shared_from_this();
  Update();
  if (!Img) return 0;
  SetColor(255, 255, 255);
  SetRotation(Rot);
  SetScale(Scale, Scale);
  SetBlend(Blend::Alpha);
  SetAlpha(alpha * StandardAlpha * BackgroundAlpha);
  DrawImage(Img, x, y);
  return 0;
}

int TFogObj::Update() {
  if (AppMilliSecs() > HideTime) dAlpha = 0;
  // Testing for exactly 0 works because the steps below are clamped to dAlpha. A new patch has a
  // dAlpha of 1, so it is not removed while still at 0.
  if (dAlpha == 0 && alpha == 0) {
    Destroy();
    return 0;
  }
  // A full fade takes 400 units of delta.
  const float step = 0.0025f * delta;
  if (alpha < dAlpha) {
    alpha = std::min(alpha + step, dAlpha);
  } else if (alpha > dAlpha) {
    alpha = std::max(alpha - step, dAlpha);
  }
  Scale += sSpeed * delta;
  Rot += RotSpeed * delta;
  x += speed * delta;
  return 0;
}

int TFogObj::Destroy() {
  if (list) list->Remove(shared_from_this());
  Free();
  return 0;
}
