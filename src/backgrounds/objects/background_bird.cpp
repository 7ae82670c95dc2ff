/*
 * Flies one bird along a straight line and paints it. Draw does both: it waits for the start time,
 * takes one step of p towards 1 and then draws. The step after p has reached 1 removes the bird
 * from its list and drops its picture, which ends that draw early.
 */
#include "backgrounds/objects/background_bird.h"

#include <algorithm>

#include "app/system/app_clock.h"
#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "platform/graphics/draw.h"

int TBackgroundBird::Free() {
  img.reset();
  list = nullptr;
  return 0;
}

int TBackgroundBird::Draw(float offsetX) {
  if (AppMilliSecs() < StartTime) return 0;
  // The bird may leave its list in its step; it stays alive to the end of this call.
  const auto self = shared_from_this();
  Update();
  if (!img) return 0;
  SetColor(255, 255, 255);
  SetScale(1, 1);
  SetBlend(Blend::Alpha);
  SetAlpha(Alpha * BackgroundAlpha);
  SetRotation(Rot);
  DrawImage(img, x + offsetX, y);
  return 0;
}

int TBackgroundBird::Update() {
  // The exact comparison works because the step below clamps p to 1.
  if (p == 1) {
    Destroy();
    return 0;
  }
  p = std::min(p + Speed * delta, 1.0f);
  x = x1 + (x2 - x1) * p;
  y = y1 + (y2 - y1) * p;
  // At p 0.05 the bird is half visible, and at 0.95 it is half visible again.
  if (p < 0.1f) {
    Alpha = p / 0.1f;
  } else if (p > 0.9f) {
    Alpha = 1 - (p - 0.9f) / 0.1f;
  } else {
    Alpha = 1;
  }
  return 0;
}

int TBackgroundBird::Destroy() {
  // The removal has to come before Free, which clears the list pointer.
  if (list) list->Remove(shared_from_this());
  Free();
  return 0;
}
