/*
 * Fades a bubble in from the part, then gives it to the player's slot, which keeps it once the
 * part is done. Its position comes from the portrait on the same side, so that portrait has to be
 * in its slot by then.
 */
#include "story/dialogs/dialog_show_talk.h"

#include "app/text/text_styles.h"
#include "framework/core/data_folder.h"
#include "framework/text/text_class.h"
#include "platform/core/math.h"
#include "story/player/dialogs_pop_up.h"

void PlaceAtTalkOfSide(TDialogPart& part, int side) {
  const auto& speaker = side == 0 ? Dialogs->LeftChar : Dialogs->RightChar;
  if (!speaker || !speaker->Character) return;
  const auto& character = *speaker->Character;
  part.x = static_cast<float>(side == 0 ? character.TalkLeftX : character.TalkRightX);
  part.y = static_cast<float>(side == 0 ? character.TalkLeftY : character.TalkRightY);
}

void TDialogShowTalk::OnUpdate() {
  if (per == 1) {
    Dialogs->TalkSlot(Side) = Talk;
    // Once the player is being skipped no new voice may start: it would play on after
    // the window has gone.
    if (Dialogs->dYPer != 1) Talk->Play();
  }
  PlaceAtTalkOfSide(*this, Side);
}

void TDialogShowTalk::OnDraw() {
  Talk->Draw(Int(x), Int(y), per, 1);
}

void TDialogShowTalk::OnReset() {
  // Removes the bubble of an earlier talk on this side, so that it does not show beneath the one
  // fading in.
  Dialogs->TalkSlot(Side) = nullptr;
}

// Needs the global Dialogs to be set, as the text comes from its GetTxt.
void TDialogShowTalk::Load(const TBlockFilePtr& block) {
  Talk = std::make_shared<TTalk>();
  const int line = Int(GetBFNumber(block, "Text", 0));
  const auto font = TextTalk ? TextTalk->Font : nullptr;
  Talk->Text = CreateFormatedText(Dialogs->GetTxt(line), font, TTalk::DialogTextWidth, 0);
  Talk->SoundUrl = bDir + "sfx/Chats/" + GetBFString(block, "Sound", 0);
  Side = ReadDialogSide(block);
  // TTalk::Play uses this side to choose whose lips move.
  Talk->Side = Side;
}
