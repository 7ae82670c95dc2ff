#pragma once

#include <memory>

#include "app/scripts/style_parts.h"
#include "framework/images/img.h"
#include "framework/values/dim.h"
#include "framework/values/rgb.h"
#include "platform/graphics/font.h"

/// One look of a script object (what it shows in one state: image, text, colours, alpha,
/// scale, shadow, font, offsets, and how fast it blends into that state), or a named
/// property class that other looks copy from. A part it lacks is none.
class TProperties : public TObject {
 public:
  String id;
  /// 0 standard, 1 over, 2 click, 3 unactive.
  int action = 0;
  int visible = 0;
  int active = 0;
  TDimPtr dim = std::make_shared<TDim>();
  /// 0 none, 1 left, 2 top, 3 bottom, 4 right of the pin target.
  int dimAlign = 0;
  TDimPtr addDim;
  TAlphaPtr alpha;
  TShadowPtr shadow;
  TScalePtr scale;
  TImgPtr img;
  TRGBPtr rgb;
  String txt;
  TAlphaPtr tAlpha;
  TShadowPtr tShadow;
  TScalePtr tScale;
  TRGBPtr tRgb;
  TImageFontPtr font;
  TRGBPtr outRgb;
  TDimPtr textAddDim;
  String onClick;
  String onOver;
  String pinToString;
  String url;
  String fontUrl;
  float stepP = 1;

  /// Fills the parts this look lacks from the source (the image and font shared, the rest
  /// copied); the state, flags, file names and speed always come from the source.
  int copyFromProperties(const TProperties& source);
};

using TPropertiesPtr = std::shared_ptr<TProperties>;

/// A look's offset, its `addDim`; (0, 0) when it has none.
inline float OffsetX(const TProperties& p) {
  return p.addDim ? p.addDim->x : 0;
}
inline float OffsetY(const TProperties& p) {
  return p.addDim ? p.addDim->y : 0;
}
