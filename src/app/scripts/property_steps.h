#pragma once

#include "app/scripts/properties.h"

// Copies, creators and interpolators of the script looks and their style parts. A copy of
// none is none.

TPropertiesPtr copyProperties(const TPropertiesPtr& source);
TPropertiesPtr CreateProperties();
/// "OVER" 1, "CLICK" 2, "UNACTIVE" 3, anything else 0 (exact).
int GetActionByString(const String& name);
TShadowPtr CopyShadow(const TShadowPtr& shadow);
TAlphaPtr CopyAlpha(const TAlphaPtr& alpha);
TScalePtr CopyScale(const TScalePtr& scale);
/// Red, green and blue; alpha and position those of a new colour.
TRGBPtr CopyRGB(const TRGBPtr& colour);
/// Position, size and centre; the rest as in a new rectangle.
TDimPtr CopyDim(const TDimPtr& dim);
TAlphaPtr CreateAlpha(float a);
TScalePtr CreateScale(float sx, float sy);
TDimPtr CreateFullDim(float x, float y, float w, float h);
void SetScaleByPer(const TScale& from, const TScale& to, float t);
float GetFloatStep(float a, float b, float t);
/// Channels step in whole numbers and truncate; `out` (made when none) keeps its alpha.
TRGBPtr GetRGBStep(const TRGB& from, const TRGB& to, float t, TRGBPtr out);
/// The point along a curve that first backs away from the target: from + (to − from)(2t² − t).
TDimPtr GetDimStep(const TDim& from, const TDim& to, float t, TDimPtr out);
