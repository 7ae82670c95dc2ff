/*
 * Shows the chapter card by moving Alpha towards the target dAlpha. OnReset sets the target to 1
 * and a deadline, Update sets it to 0 once the deadline has passed, and OnDraw does the moving.
 * Setup has to fill the shared words before the card is drawn, or its lines lack them.
 */
#include "story/dialogs/new_chapter_part.h"

#include "app/system/app_clock.h"
#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/formats/txt_file.h"
#include "framework/text/text_class.h"
#include "framework/values/timing.h"
#include "platform/graphics/draw.h"
#include "story/player/dialogs_pop_up.h"

namespace {

constexpr float kFadeStep = 0.025f;

void DrawCentred(const TTextClassPtr& style, const String& text, int y) {
  SetTextClass(style);
  // 512 is the middle of the card, which starts at -171 and is 1366 wide: -171 + 683 = 512.
  DrawTextClass(text, 512 - TextClassWidth(text) / 2, y);
}

}  // namespace

bool TNewChapterPart::Update() {
  if (AppMilliSecs() > CurrTime) dAlpha = 0;
  // Both must be 0: straight after the first reset Alpha is still 0, and that test alone would end
  // the card before it appears.
  return Alpha == 0 && dAlpha == 0;
}

void TNewChapterPart::OnDraw() {
  Alpha = MoveTowards(Alpha, dAlpha, kFadeStep, -1);
  if (Dialogs && Dialogs->Button) {
    Dialogs->Button->SetA(1 - Alpha);
    Dialogs->Button->Calculate();
  }
  SetColor(0, 0, 0);
  SetBlend(Blend::Alpha);
  SetAlpha(Alpha);
  SetScale(1, 1);
  SetRotation(0);
  DrawRect(-171, 0, 1366, 768);
  SetColor(255, 255, 255);
  DrawImage(TDialogsPopUp::Ornament, -163, 8);
  SetRotation(180);
  DrawImage(TDialogsPopUp::Ornament, 1187, 760);
  SetRotation(0);
  // A number outside 1 to 8 has no entry: the card still shows it, with offence and suspect blank.
  const int slot = Number >= 1 && Number <= 8 ? Number - 1 : -1;
  const String offence = slot >= 0 ? ChapterOffence[slot] : String();
  const String suspect = slot >= 0 ? ChapterSuspect[slot] : String();
  DrawCentred(TextChapterTitle, ChapterTxt + " " + String::FromInt(Number) + ":", 300);
  DrawCentred(TextChapterCaption, OffenceTxt + " " + offence, 380);
  DrawCentred(TextChapterCaption, SuspectTxt + " " + suspect, 420);
}

void TNewChapterPart::OnReset() {
  // The time runs from the reset, so the fade-in is part of DelayTime.
  CurrTime = AppMilliSecs() + DelayTime;
  dAlpha = 1;
}

void TNewChapterPart::Setup() {
  const auto file = LoadTxtFile(bDir + "local/" + Lang + "/txt/Chapters.txt");
  ChapterTxt = ReadTxtData(*file, 1);
  OffenceTxt = ReadTxtData(*file, 2);
  SuspectTxt = ReadTxtData(*file, 3);
  for (int n = 1; n <= 8; ++n) {
    // Entries follow the three headings in pairs: chapter 1 reads 4 and 5, chapter 8 reads 18 and
    // 19.
    ChapterOffence[n - 1] = ReadTxtData(*file, 2 * n + 2);
    ChapterSuspect[n - 1] = ReadTxtData(*file, 2 * n + 3);
  }
}

std::shared_ptr<TNewChapterPart> CreateNewChapterPart(int number) {
  auto card = std::make_shared<TNewChapterPart>();
  card->Number = number;
  return card;
}
