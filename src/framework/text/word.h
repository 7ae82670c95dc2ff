#pragma once

#include <memory>

#include "framework/core/object.h"

/// One word of a text box, with the one-digit code that a backslash prefix gave it (0 when
/// it has none). No drawing applies the code.
class TWord : public TObject {
 public:
  String t;
  int c = 0;
  float width = 0;

  /// Draws the word with its top-left at the point cut to whole pixels; returns its width.
  float Draw(float x, float y) const;
};

using TWordPtr = std::shared_ptr<TWord>;
