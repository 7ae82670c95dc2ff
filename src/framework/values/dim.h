#pragma once

#include <memory>

#include "framework/core/object.h"

/// A rectangle, a point or a key of a motion path. Besides its position and size it holds
/// two more points (corners after `CountCorners`, or the control points of the curve segment
/// that starts at this key), its place on a curve, the kind of that curve segment (0 straight,
/// 1 quadratic, 2 cubic), an easing kind that only its text form carries, and an object that
/// its user may attach. Its text form is eleven comma-separated numbers.
class TDim : public TObject {
 public:
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  float cx = 0;
  float cy = 0;
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
  float position = 0;
  int isBezier = 0;
  int isSplaszczenie = 0;  // "flattening": the easing kind
  std::shared_ptr<TObject> o;

  String ToString() const override;
  /// A new key with this key's x, y, w, h and position only.
  std::shared_ptr<TDim> Copy() const;
  /// Copies the position, size, both points, the key position and the curve kind.
  void SetDataFromOtherDim(const TDim& other);
  void SetData(float newX, float newY, float newW, float newH);
  /// Outlines the rectangle in the current colour, at scale 1 and no rotation.
  void DrawDimRect();
  /// The corners: (x, y) and (x + w, y + h).
  void CountCorners();
  /// Reads the text form over this key; missing pieces leave their fields.
  void FromString(const String& text);
};

using TDimPtr = std::shared_ptr<TDim>;

TDimPtr CreateDimPoint(float x, float y, float position);
/// Note the order: the key position comes fifth, before the two points.
TDimPtr CreateDim(float x, float y, float w, float h, float position, float x1, float y1, float x2,
                  float y2);
TDimPtr DimFromString(const String& text);
/// Any object's text form.
String ValueToString(const std::shared_ptr<TObject>& value);
