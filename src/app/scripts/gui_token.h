#pragma once

#include <memory>

#include "framework/core/object.h"

/// One token of a script text: its trimmed, never empty text and the line it ended on.
class TGuiTOken : public TObject {
 public:
  int line = 0;
  String txt;
};

using TGuiTOkenPtr = std::shared_ptr<TGuiTOken>;
