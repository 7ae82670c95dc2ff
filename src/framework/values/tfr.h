#pragma once

#include <memory>

#include "framework/core/object.h"

/// A scale and rotation key: horizontal and vertical scale, rotation in degrees, its place on
/// a transform curve and the easing kind of the segment that starts at it. Its text form is
/// five comma-separated numbers.
class TTFR : public TObject {
 public:
  float sx = 1;
  float sy = 1;
  float Rotation = 0;
  float Position = 0;
  int isSplaszczenie = 0;  // "flattening": the easing kind, 0 to 6

  String ToString() const override;
  /// A new key with the scales, rotation and position; its easing is linear.
  std::shared_ptr<TTFR> Copy() const;
  void SetData(float newSx, float newSy, float rotation, float position);
  void SetDataFromOtherTFR(const TTFR& other);
  /// The eased progress: t, or the sine (kinds 1–3) or cosine (kinds 4–6) of 90, 180 or 360
  /// degrees times t; 0 for any other kind.
  float GetSplatPer(float t) const;
  void FromString(const String& text);
};

using TTFRPtr = std::shared_ptr<TTFR>;

TTFRPtr CreateTFR(float sx, float sy, float rotation, float position);
TTFRPtr TFRFromString(const String& text);
