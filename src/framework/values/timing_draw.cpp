/*
 * Applies a colour or transform key to the drawing state, without its position or easing.
 */
#include "framework/values/timing.h"
#include "platform/graphics/draw.h"

void SetColorAlphaFromRGB(const TRGB& colour) {
  SetColor(colour.r, colour.g, colour.b);
  SetAlpha(colour.a);
}

void SetScaleRotationFromTFR(const TTFR& key) {
  SetScale(key.sx, key.sy);
  SetRotation(key.Rotation);
}
