#pragma once

#include "story/dialogs/dialog_part.h"

/// Waits, without a time limit, for a click outside the player's skip button while the
/// player is fully shown; the click stops the voice and reaches nothing else.
class TDialogWaitForClick : public TDialogPart {
 public:
  void UpdatePer() override;
};
