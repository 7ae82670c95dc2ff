/*
 * Moves the player's bubble into the part on reset, then draws it with alpha 1 - per.
 */
#include "story/dialogs/dialog_hide_talk.h"

#include "platform/core/math.h"
#include "story/dialogs/dialog_show_talk.h"
#include "story/player/dialogs_pop_up.h"

void TDialogHideTalk::OnDraw() {
  if (Talk) Talk->Draw(Int(x), Int(y), 1 - per, 1);
}

void TDialogHideTalk::OnReset() {
  Talk = Dialogs->TalkSlot(Side);
  Dialogs->TalkSlot(Side) = nullptr;
  // Read once, here: if the portrait has already left its slot, x and y keep their earlier values.
  PlaceAtTalkOfSide(*this, Side);
}

void TDialogHideTalk::Load(const TBlockFilePtr& block) {
  Side = ReadDialogSide(block);
}
