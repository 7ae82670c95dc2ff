/*
 * Moves a portrait from the player's slot into the part on reset, then draws it at strength 1 -
 * per.
 */
#include "story/dialogs/dialog_hide_char.h"

#include "story/dialogs/dialog_show_char.h"
#include "story/player/dialogs_pop_up.h"

void TDialogHideChar::OnDraw() {
  if (!Char) return;
  CharX = CharXOfSide(*Char, Side);
  Char->Draw(static_cast<float>(CharX), static_cast<float>(Char->Character->CharY), Side, 1,
             1 - per);
}

void TDialogHideChar::OnReset() {
  auto& slot = Dialogs->CharSlot(Side);
  // What an earlier play took is no business of this one.
  Char = nullptr;
  if (slot && slot->Character) {
    Char = slot;
    CharX = CharXOfSide(*Char, Side);
    // Emptied so that the player stops drawing the portrait at full strength under the fade.
    slot = nullptr;
  }
}

void TDialogHideChar::Load(const TBlockFilePtr& block) {
  Side = ReadDialogSide(block);
}
