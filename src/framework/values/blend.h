#pragma once

#include "framework/values/dim.h"
#include "framework/values/rgb.h"
#include "framework/values/tfr.h"

/// The curve and blend arithmetic under tracks, transforms and gradients. The progress t is
/// never clamped. The writing forms store into an existing result and read nothing else of
/// it, so the result may be one of the keys; the creating forms make a new key.

/// start + 2t(control − start) + t²(start − 2·control + end).
float QuadraticBezierX(float start, float end, float control, float t);
float QuadraticBezierY(float start, float end, float control, float t);
/// The cubic Bernstein form, summed in double precision.
float CubicBezierX(float start, float end, float control1, float control2, float t);
float CubicBezierY(float start, float end, float control1, float control2, float t);

/// Channels blend in integers and truncate; alpha blends as a float; position stays.
void LerpRGB(TRGB& out, const TRGB& k1, const TRGB& k2, float t);
/// Position and size.
void LerpDim(TDim& out, const TDim& k1, const TDim& k2, float t);
/// The point only, along the curve; the size stays.
void QuadraticBezierDim(TDim& out, const TDim& k1, const TDim& k2, float cx, float cy, float t);
void CubicBezierDim(TDim& out, const TDim& k1, const TDim& k2, float x1, float y1, float x2,
                    float y2, float t);
void QuadraticBezierDimByDim(TDim& out, const TDim& k1, const TDim& k2, const TDim& c, float t);
void CubicBezierDimByDim(TDim& out, const TDim& k1, const TDim& k2, const TDim& c1, const TDim& c2,
                         float t);
/// Scales and rotation, eased by the first key's easing kind.
void LerpTFR(TTFR& out, const TTFR& k1, const TTFR& k2, float t);

TRGBPtr CreateLerpRGB(const TRGB& k1, const TRGB& k2, float t);
TDimPtr CreateLerpDim(const TDim& k1, const TDim& k2, float t);
TDimPtr CreateQuadraticBezierDim(const TDim& k1, const TDim& k2, const TDim& c, float t);
TDimPtr CreateCubicBezierDim(const TDim& k1, const TDim& k2, const TDim& c1, const TDim& c2,
                             float t);
TTFRPtr CreateLerpTFR(const TTFR& k1, const TTFR& k2, float t);
