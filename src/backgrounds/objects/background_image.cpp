/*
 * Draws one picture, either still or scrolling sideways. The Speed read by LoadData picks the
 * branch in both Draw and Update. Update moves only the offset MoveX, and Draw turns it into two
 * neighbouring copies.
 */
#include "backgrounds/objects/background_image.h"

#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "platform/graphics/draw.h"

int TBackgroundImage::Free() {
  Image.reset();
  return 0;
}

int TBackgroundImage::Load() {
  Image = LoadImage(Url, Flags);
  return 0;
}

int TBackgroundImage::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  Speed = GetBfFloat(block, "Speed", 0);
  return 0;
}

int TBackgroundImage::Draw() {
  SetStandardState();
  SetAlpha(RGB->a * BackgroundAlpha);
  if (!Image) return 0;
  if (Speed == 0) {
    DrawImage(Image, Dim->x, Dim->y);
    return 0;
  }
  // A scrolling picture is drawn plain, whatever the background's alpha.
  SetScale(1, 1);
  SetAlpha(1);
  SetColor(255, 255, 255);
  SetRotation(0);
  const float width = static_cast<float>(ImageWidth(Image));
  DrawImage(Image, Dim->x + MoveX, Dim->y);
  // This copy fills the gap to the left: with a width of 800 and MoveX at 300, the two cover -500
  // to 1100.
  DrawImage(Image, Dim->x + MoveX - width, Dim->y);
  return 0;
}

int TBackgroundImage::Update() {
  if (Speed == 0 || !Image) return 0;
  const float width = static_cast<float>(ImageWidth(Image));
  MoveX += Speed * delta;
  // Taking off one width keeps the overshoot, so 803 becomes 3 and the picture does not jump.
  if (Speed > 0 && MoveX > width) MoveX -= width;
  if (Speed < 0 && MoveX < 0) MoveX += width;
  return 0;
}
