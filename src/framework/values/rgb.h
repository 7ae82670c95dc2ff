#pragma once

#include <memory>

#include "framework/core/object.h"

/// A colour key: red, green and blue from 0 to 255, an alpha from 0 (transparent) to 1, and
/// its place on a gradient. Nothing clamps the channels but `GetClose`. Its text form is five
/// comma-separated numbers.
class TRGB : public TObject {
 public:
  int r = 0;
  int g = 0;
  int b = 0;
  float a = 1;
  float position = 1;

  String ToString() const override;
  /// A colour whose channels each lie within `range` of this one's, clamped to 0…255, with
  /// alpha and position 1.
  std::shared_ptr<TRGB> GetClose(int range) const;
  std::shared_ptr<TRGB> Copy() const;
  void SetData(int red, int green, int blue, float alpha, float newPosition);
  void SetDataFromOtherRGB(const TRGB& other);
  void FromString(const String& text);
};

using TRGBPtr = std::shared_ptr<TRGB>;

TRGBPtr CreateRGB(int r, int g, int b, float a, float position);
TRGBPtr RGBFromString(const String& text);

/// Sets the drawing colour to the colour's red, green and blue; alpha and the rest of the
/// drawing state stay.
void SetColorRgb(const TRGB& colour);
