/*
 * Passes the three channels to the platform's SetColor as they are, unclamped.
 */
#include "framework/values/rgb.h"
#include "platform/graphics/draw.h"

void SetColorRgb(const TRGB& colour) {
  SetColor(colour.r, colour.g, colour.b);
}
