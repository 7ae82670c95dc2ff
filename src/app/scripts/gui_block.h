#pragma once

#include <memory>

#include "app/scripts/gui_entry.h"
#include "platform/core/list.h"

/// A named nested block of a script: its entries and blocks in file order.
class TGuiBlock : public TGuiEntry {
 public:
  ~TGuiBlock() override;

  TList<TGuiEntry> entrys;  // "entries"
};
