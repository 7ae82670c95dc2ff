#include "app/scripts/gui_block.h"

#include <vector>

TGuiBlock::~TGuiBlock() {
  // A block read from a broken script can nest very deeply; release it without recursing
  // once per level. Blocks that someone else still holds keep their entries.
  std::vector<std::shared_ptr<TGuiEntry>> pending;
  const auto drain = [&pending](TGuiBlock& block) {
    while (auto entry = block.entrys.RemoveFirst()) {
      const auto* nested = dynamic_cast<TGuiBlock*>(entry.get());
      if (entry.use_count() == 1 && nested && !nested->entrys.IsEmpty()) {
        pending.push_back(std::move(entry));
      }
    }
  };
  drain(*this);
  while (!pending.empty()) {
    const std::shared_ptr<TGuiEntry> entry = std::move(pending.back());
    pending.pop_back();
    drain(static_cast<TGuiBlock&>(*entry));
  }
}
