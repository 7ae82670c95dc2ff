/*
 * Draws a bubble and plays its voice, with CurrPlayed shared between talks so that StopPlay can
 * silence whichever started last.
 */
#include "story/dialogs/talk.h"

#include "app/sound/global_snd.h"
#include "app/text/text_styles.h"
#include "framework/text/text_class.h"
#include "platform/graphics/draw.h"
#include "platform/system/files.h"
#include "story/player/dialogs_pop_up.h"

void TTalk::Draw(int x, int y, float a, float b) {
  SetAlpha(a * b);
  DrawImage(Buble, x, y);
  if (!Text) return;
  // Centres the text vertically: with y 100, TextMoveY 48 and a height of 60 it starts at 118.
  Text->DrawWithTextClass(x + TextMoveX, y + TextMoveY - Text->Height / 2, TextTalk, 1);
}

void TTalk::LoadMySound() {
  // A missing voice name leaves the bare folder as the path, so only a file counts.
  if (FileType(SoundUrl) == FileKind::File) Sound = LoadAppSound(SoundUrl, 0, 0);
}

void TTalk::Play() {
  // Comes before the check for a voice, so a silent talk still cuts off the one before.
  StopPlay();
  if (!Sound) return;
  CurrPlayed = Sound;
  Sound->Play(1, -1, 0.05f);
  if (Dialogs) Dialogs->Char_StartTalk(Side, Sound->SoundTime);
}

void TTalk::StopPlay() {
  if (Dialogs) {
    Dialogs->Char_StopTalk(0);
    Dialogs->Char_StopTalk(1);
  }
  if (CurrPlayed) CurrPlayed->Stop();
}
