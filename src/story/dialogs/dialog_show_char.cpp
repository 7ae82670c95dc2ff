/*
 * Fades in a portrait that the part created at load, and keeps it in the player's slot so that it
 * stays after the part ends.
 */
#include "story/dialogs/dialog_show_char.h"

#include "platform/core/math.h"
#include "story/player/dialogs_pop_up.h"

int CharXOfSide(const TChar& speaker, int side) {
  if (!speaker.Character) return 0;
  return side == 0 ? speaker.Character->CharLeftX : speaker.Character->CharRightX;
}

void TDialogShowChar::TakeSlot() {
  Dialogs->CharSlot(Side) = Char;
  CharX = CharXOfSide(*Char, Side);
}

void TDialogShowChar::OnUpdate() {
  // Fills the slot at the end even if the part was never drawn.
  if (per == 1) TakeSlot();
}

void TDialogShowChar::OnDraw() {
  TakeSlot();
  const float charY = Char->Character ? static_cast<float>(Char->Character->CharY) : 0.0f;
  Char->Draw(static_cast<float>(CharX), charY, Side, 1, per);
}

void TDialogShowChar::OnReset() {
  Char->Reset();
}

void TDialogShowChar::Load(const TBlockFilePtr& block) {
  Side = ReadDialogSide(block);
  Char = CreateChar(Int(GetBFNumber(block, "Char", 0)));
}
