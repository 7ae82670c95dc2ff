/*
 * Merges one look into another, so that values already set win over those of a property class.
 */
#include "app/scripts/properties.h"

#include "app/scripts/property_steps.h"

int TProperties::copyFromProperties(const TProperties& source) {
  // Overwritten without a test, so callers that need another action must set it after this call.
  action = source.action;
  visible = source.visible;
  active = source.active;
  if (!dim) dim = CopyDim(source.dim);
  if (!textAddDim) textAddDim = CopyDim(source.textAddDim);
  if (!alpha) alpha = CopyAlpha(source.alpha);
  if (!tAlpha) tAlpha = CopyAlpha(source.tAlpha);
  if (!shadow) shadow = CopyShadow(source.shadow);
  if (!tShadow) tShadow = CopyShadow(source.tShadow);
  if (!scale) scale = CopyScale(source.scale);
  if (!tScale) tScale = CopyScale(source.tScale);
  if (!rgb) rgb = CopyRGB(source.rgb);
  if (!tRgb) tRgb = CopyRGB(source.tRgb);
  if (!outRgb) outRgb = CopyRGB(source.outRgb);
  // Image and font are shared pointers to the same object, while the style parts above are
  // separate copies that can change independently.
  if (!img) img = source.img;
  if (!font) font = source.font;
  if (txt.IsEmpty()) txt = source.txt;
  if (dimAlign == 0) dimAlign = source.dimAlign;
  url = source.url;
  fontUrl = source.fontUrl;
  stepP = source.stepP;
  return 0;
}
