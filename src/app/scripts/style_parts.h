#pragma once

#include <memory>

#include "framework/core/object.h"

// The small style parts of a script look, each holding one style value.

/// An alpha factor (1 opaque).
class TAlpha : public TObject {
 public:
  float a = 0;
};

/// A horizontal and vertical scale factor.
class TScale : public TObject {
 public:
  float sx = 0;
  float sy = 0;
};

/// A shadow's offset in pixels and its alpha factor.
class TShadow : public TObject {
 public:
  float x = 0;
  float y = 0;
  float a = 0;
};

/// Colour ranges that nothing creates or reads.
class TRGBPart : public TObject {
 public:
  float r1 = 0, r2 = 0, g1 = 0, g2 = 0, b1 = 0, b2 = 0;
};

using TAlphaPtr = std::shared_ptr<TAlpha>;
using TScalePtr = std::shared_ptr<TScale>;
using TShadowPtr = std::shared_ptr<TShadow>;
