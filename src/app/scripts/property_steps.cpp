/*
 * Makes, copies and blends the looks and style parts of GUI objects. The copy functions pass null
 * through, which lets copyFromProperties call them for parts the source lacks. The step functions
 * take a fraction t, where 0 gives the start and 1 the target; t is not clamped.
 */
#include "app/scripts/property_steps.h"

#include "platform/core/math.h"
#include "platform/graphics/draw.h"

// Starts from a new look, so its empty parts are filled from the source; changing the copy's
// action afterwards leaves the source alone.
TPropertiesPtr copyProperties(const TPropertiesPtr& source) {
  if (!source) return nullptr;
  auto copy = std::make_shared<TProperties>();
  copy->copyFromProperties(*source);
  return copy;
}

TPropertiesPtr CreateProperties() {
  return std::make_shared<TProperties>();
}

int GetActionByString(const String& name) {
  if (name == "OVER") return 1;
  if (name == "CLICK") return 2;
  if (name == "UNACTIVE") return 3;
  return 0;
}

TShadowPtr CopyShadow(const TShadowPtr& shadow) {
  return shadow ? std::make_shared<TShadow>(*shadow) : nullptr;
}

TAlphaPtr CopyAlpha(const TAlphaPtr& alpha) {
  return alpha ? std::make_shared<TAlpha>(*alpha) : nullptr;
}

TScalePtr CopyScale(const TScalePtr& scale) {
  return scale ? std::make_shared<TScale>(*scale) : nullptr;
}

TRGBPtr CopyRGB(const TRGBPtr& colour) {
  return colour ? CreateRGB(colour->r, colour->g, colour->b, 1, 1) : nullptr;
}

TDimPtr CopyDim(const TDimPtr& dim) {
  if (!dim) return nullptr;
  auto copy = std::make_shared<TDim>();
  copy->x = dim->x;
  copy->y = dim->y;
  copy->w = dim->w;
  copy->h = dim->h;
  copy->cx = dim->cx;
  copy->cy = dim->cy;
  return copy;
}

TAlphaPtr CreateAlpha(float a) {
  auto alpha = std::make_shared<TAlpha>();
  alpha->a = a;
  return alpha;
}

TScalePtr CreateScale(float sx, float sy) {
  auto scale = std::make_shared<TScale>();
  scale->sx = sx;
  scale->sy = sy;
  return scale;
}

TDimPtr CreateFullDim(float x, float y, float w, float h) {
  auto dim = std::make_shared<TDim>();
  dim->x = x;
  dim->y = y;
  dim->w = w;
  dim->h = h;
  return dim;
}

void SetScaleByPer(const TScale& from, const TScale& to, float t) {
  SetScale(from.sx + (to.sx - from.sx) * t, from.sy + (to.sy - from.sy) * t);
}

float GetFloatStep(float a, float b, float t) {
  return a + (b - a) * t;
}

// A given `out` is changed in place and returned, which saves an allocation. From 255 to 0 at t =
// 0.5 the value is 127.5, which becomes 127.
TRGBPtr GetRGBStep(const TRGB& from, const TRGB& to, float t, TRGBPtr out) {
  if (!out) out = std::make_shared<TRGB>();
  const auto step = [t](int a, int b) {
    // The difference is whole, and wide enough for any channel a script gives.
    const long long difference = static_cast<long long>(b) - a;
    return Int(static_cast<float>(a) + static_cast<float>(difference) * t);
  };
  out->r = step(from.r, to.r);
  out->g = step(from.g, to.g);
  out->b = step(from.b, to.b);
  return out;
}

// Only x and y are written; a given `out` keeps its size. From 0 to 100, t = 0.25 gives -12.5, t =
// 0.5 is back at 0, and t = 1 reaches 100.
TDimPtr GetDimStep(const TDim& from, const TDim& to, float t, TDimPtr out) {
  if (!out) out = std::make_shared<TDim>();
  out->x = from.x + (to.x - from.x) * (2 * t * t - t);
  out->y = from.y + (to.y - from.y) * (2 * t * t - t);
  return out;
}
