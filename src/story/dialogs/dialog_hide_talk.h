#pragma once

#include "story/dialogs/dialog_part.h"
#include "story/dialogs/talk.h"

/// Takes the bubble out of the player's slot of its side and fades it out; a side without
/// a bubble draws nothing and still takes its time.
class TDialogHideTalk : public TDialogPart {
 public:
  int Side = 0;
  TTalkPtr Talk;

  void OnDraw() override;
  void OnReset() override;
  void Load(const TBlockFilePtr& block) override;
};
