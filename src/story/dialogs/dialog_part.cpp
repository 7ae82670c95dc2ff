/*
 * Runs the shared progress of dialog parts: Reset sets it to 0, Update raises it until it reaches
 * 1.
 */
#include "story/dialogs/dialog_part.h"

#include "framework/core/frame_delta.h"

void TDialogPart::UpdatePer() {
  per += Speed * delta;
  if (per > 1) per = 1;
}

bool TDialogPart::Update() {
  // Progress moves first, so OnUpdate sees per == 1 in the very call that reports the part done.
  UpdatePer();
  OnUpdate();
  return per == 1;
}

void TDialogPart::Draw() {
  OnDraw();
}

void TDialogPart::Reset() {
  per = 0;
  OnReset();
}

int ReadDialogSide(const TBlockFilePtr& block) {
  const String side = GetBFString(block, "Side", 0).Upper();
  return side == "RIGHT" || side == "R" ? 1 : 0;
}
