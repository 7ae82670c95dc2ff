/*
 * Draws a picture with a pulsing alpha. LoadData creates the pulsar that Draw steps, so it has to
 * run before the first Draw.
 */
#include "backgrounds/objects/background_pulse_image.h"

#include "backgrounds/core/background.h"
#include "platform/graphics/draw.h"

int TBackgroundPulseImage::Free() {
  Image.reset();
  return 0;
}

int TBackgroundPulseImage::Load() {
  Image = LoadImage(Url, Flags);
  return 0;
}

int TBackgroundPulseImage::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  PulseBase = GetBfFloat(block, "Pulse", 0);
  PulseAdd = GetBfFloat(block, "Pulse", 1);
  Pulsar = CreatePulsar(GetBfFloat(block, "Pulse", 2), -1);
  return 0;
}

int TBackgroundPulseImage::Draw() {
  SetStandardState();
  const float p = Pulsar->Update();
  // With a base of 0.4, an addition of 0.6 and a pulse of 0.5, the alpha is 0.7 before the
  // background's share.
  SetAlpha((PulseBase + p * PulseAdd) * BackgroundAlpha);
  if (Image) DrawImage(Image, Dim->x, Dim->y);
  return 0;
}
