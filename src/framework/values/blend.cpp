#include "framework/values/blend.h"

#include <cmath>

#include "platform/core/math.h"

float QuadraticBezierX(float start, float end, float control, float t) {
  return start + 2 * t * (control - start) + t * t * (start - 2 * control + end);
}

float QuadraticBezierY(float start, float end, float control, float t) {
  return QuadraticBezierX(start, end, control, t);
}

float CubicBezierX(float start, float end, float control1, float control2, float t) {
  const double u = 1.0 - static_cast<double>(t);
  const double v = t;
  const double sum = start * std::pow(u, 3) + 3 * control1 * std::pow(u, 2) * v +
                     3 * control2 * u * std::pow(v, 2) + end * std::pow(v, 3);
  return static_cast<float>(sum);
}

float CubicBezierY(float start, float end, float control1, float control2, float t) {
  return CubicBezierX(start, end, control1, control2, t);
}

void LerpRGB(TRGB& out, const TRGB& k1, const TRGB& k2, float t) {
  const auto channel = [t](int a, int b) {
    // Channels read from a file may be any int: the difference is taken in floats.
    return Int(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
  };
  const float alpha = k1.a + (k2.a - k1.a) * t;
  const int red = channel(k1.r, k2.r);
  const int green = channel(k1.g, k2.g);
  const int blue = channel(k1.b, k2.b);
  out.r = red;
  out.g = green;
  out.b = blue;
  out.a = alpha;
}

void LerpDim(TDim& out, const TDim& k1, const TDim& k2, float t) {
  out.x = k1.x + (k2.x - k1.x) * t;
  out.y = k1.y + (k2.y - k1.y) * t;
  out.w = k1.w + (k2.w - k1.w) * t;
  out.h = k1.h + (k2.h - k1.h) * t;
}

void QuadraticBezierDim(TDim& out, const TDim& k1, const TDim& k2, float cx, float cy, float t) {
  const float x = QuadraticBezierX(k1.x, k2.x, cx, t);
  const float y = QuadraticBezierY(k1.y, k2.y, cy, t);
  out.x = x;
  out.y = y;
}

void CubicBezierDim(TDim& out, const TDim& k1, const TDim& k2, float x1, float y1, float x2,
                    float y2, float t) {
  const float x = CubicBezierX(k1.x, k2.x, x1, x2, t);
  const float y = CubicBezierY(k1.y, k2.y, y1, y2, t);
  out.x = x;
  out.y = y;
}

void QuadraticBezierDimByDim(TDim& out, const TDim& k1, const TDim& k2, const TDim& c, float t) {
  QuadraticBezierDim(out, k1, k2, c.x, c.y, t);
}

void CubicBezierDimByDim(TDim& out, const TDim& k1, const TDim& k2, const TDim& c1, const TDim& c2,
                         float t) {
  CubicBezierDim(out, k1, k2, c1.x, c1.y, c2.x, c2.y, t);
}

void LerpTFR(TTFR& out, const TTFR& k1, const TTFR& k2, float t) {
  const float e = k1.GetSplatPer(t);
  const float sx = k1.sx + e * (k2.sx - k1.sx);
  const float sy = k1.sy + e * (k2.sy - k1.sy);
  const float rotation = k1.Rotation + e * (k2.Rotation - k1.Rotation);
  out.sx = sx;
  out.sy = sy;
  out.Rotation = rotation;
}

TRGBPtr CreateLerpRGB(const TRGB& k1, const TRGB& k2, float t) {
  auto out = std::make_shared<TRGB>();
  LerpRGB(*out, k1, k2, t);
  return out;
}

TDimPtr CreateLerpDim(const TDim& k1, const TDim& k2, float t) {
  auto out = std::make_shared<TDim>();
  LerpDim(*out, k1, k2, t);
  return out;
}

TDimPtr CreateQuadraticBezierDim(const TDim& k1, const TDim& k2, const TDim& c, float t) {
  auto out = std::make_shared<TDim>();
  QuadraticBezierDimByDim(*out, k1, k2, c, t);
  return out;
}

TDimPtr CreateCubicBezierDim(const TDim& k1, const TDim& k2, const TDim& c1, const TDim& c2,
                             float t) {
  auto out = std::make_shared<TDim>();
  CubicBezierDimByDim(*out, k1, k2, c1, c2, t);
  return out;
}

TTFRPtr CreateLerpTFR(const TTFR& k1, const TTFR& k2, float t) {
  auto out = std::make_shared<TTFR>();
  LerpTFR(*out, k1, k2, t);
  return out;
}
