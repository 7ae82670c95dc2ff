/*
 * Draws a picture that swings about a pivot. LoadData reads the pivot and makes the pulsar, so it
 * has to come before Load, which applies the pivot, and before Draw, which steps the pulsar.
 */
#include "backgrounds/objects/background_rot_image.h"

#include "backgrounds/core/background.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

int TBackgroundRotImage::Free() {
  Image.reset();
  return 0;
}

int TBackgroundRotImage::Load() {
  Image = LoadImage(Url, Flags);
  SetImageHandle(Image, static_cast<float>(HandleX), static_cast<float>(HandleY));
  return 0;
}

int TBackgroundRotImage::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  RotationStart = GetBfFloat(block, "Rotation", 0);
  RotationSize = GetBfFloat(block, "Rotation", 1);
  Pulsar = CreatePulsar(GetBfFloat(block, "Rotation", 2), -1);
  HandleX = GetBFInt(block, "Handle", 0);
  HandleY = GetBFInt(block, "Handle", 1);
  return 0;
}

int TBackgroundRotImage::Draw() {
  SetStandardState();
  SetAlpha(RGB->a * BackgroundAlpha);
  const float p = Pulsar->Update();
  // The angle is in degrees: with a start of 10 and a size of 5, pulses of 0, 0.5 and 1 give 15, 5
  // and 15.
  SetRotation(RotationStart + Cos(360 * p) * RotationSize);
  if (Image) DrawImage(Image, Dim->x, Dim->y);
  return 0;
}
