/*
 * Ends on a deadline of the application clock, not on progress: OnReset sets it, Update compares,
 * and per stays 0.
 */
#include "story/dialogs/dialog_delay.h"

#include "app/system/app_clock.h"
#include "platform/core/math.h"

bool TDialogDelay::Update() {
  return AppMilliSecs() > CurrTime;
}

void TDialogDelay::OnReset() {
  CurrTime = AppMilliSecs() + DelayTime;
}

void TDialogDelay::Load(const TBlockFilePtr& block) {
  DelayTime = Int(GetBFNumber(block, "Time", 0));
}
