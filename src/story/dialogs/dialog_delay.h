#pragma once

#include "story/dialogs/dialog_part.h"

/// A pause of a number of application-clock milliseconds.
class TDialogDelay : public TDialogPart {
 public:
  int DelayTime = 0;
  int CurrTime = 0;

  bool Update() override;
  void OnReset() override;
  void Load(const TBlockFilePtr& block) override;
};
