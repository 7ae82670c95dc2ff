#pragma once

#include <memory>

#include "framework/text/word.h"
#include "platform/core/list.h"

/// One laid-out line of a text box: its words left to right and its width with one space
/// between each two.
class TWordLine : public TObject {
 public:
  TList<TWord> words;
  float width = 0;

  void AddWord(const TWordPtr& word);
  /// Measures in the current font, stores the width and returns it.
  float CountWidth();
};

using TWordLinePtr = std::shared_ptr<TWordLine>;
