/*
 * Finishes on a mouse press instead of by time, by overriding how progress is made.
 */
#include "story/dialogs/dialog_wait_for_click.h"

#include "framework/input/mouse.h"
#include "story/dialogs/talk.h"
#include "story/player/dialogs_pop_up.h"

void TDialogWaitForClick::UpdatePer() {
  if (Dialogs->YPer != 0) return;
  if (mouse->leftPressed == 0) return;
  if (Dialogs->Button && Dialogs->Button->isOver) return;
  TTalk::StopPlay();
  // Jumps to the end, so TDialogPart::Update reports the part done in this same call.
  per = 1;
  mouse->clear();
}
