#pragma once

#include <memory>

#include "framework/core/object.h"

/// One entry of a script block: its upper-cased name and its value as written.
class TGuiEntry : public TObject {
 public:
  String name;
  String value;
};

using TGuiEntryPtr = std::shared_ptr<TGuiEntry>;

TGuiEntryPtr CreateGuiEntry(const String& name, const String& value);
