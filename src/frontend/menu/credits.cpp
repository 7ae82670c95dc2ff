/*
 * Loads the credits text into styled lines once, then scrolls them upwards frame by frame. The top
 * of the first line, y, is the only scroll state: preparing the screen sets it, drawing stacks the
 * lines down from it, and the move step after drawing lowers it. Leaving depends on the target
 * screen and the end-of-game flag, which are set before the screen is entered.
 */
#include "frontend/menu/credits.h"

#include "app/motion/crosser.h"
#include "app/sound/sound_cues.h"
#include "app/system/graphics_mode.h"
#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/core/letterbox.h"
#include "framework/formats/txt_file.h"
#include "framework/input/mouse.h"
#include "frontend/menu/main_menu.h"
#include "platform/graphics/draw.h"
#include "platform/input/input.h"

namespace {

constexpr float kEntryY = 768;
constexpr float kRestartY = 800;
constexpr float kLineGap = 2;

}  // namespace

void TCreditData::Draw(float top, float alpha) {
  SetTextClass(cl);
  SetAlpha(alpha);
  const int width = TextClassWidth(txt);
  // The halving is done in whole numbers, so the left edge falls on a whole pixel: width 101 gives
  // 512 - 50 = 462.
  DrawTextClass(txt, static_cast<float>(512 - width / 2), top);
}

std::shared_ptr<TCredits> CreateCreditsScreen() {
  auto screen = std::make_shared<TCredits>();
  screen->Init(6, "Credits", true);
  return screen;
}

void TCredits::ReadLines(const std::vector<String>& lines) {
  for (const auto& line : lines) {
    // Has to come before the first character is read. Blank lines therefore add no gap to the
    // credits.
    if (line.IsEmpty()) continue;
    auto data = std::make_shared<TCreditData>();
    const char16_t mark = line.At(0);
    if (mark == u'#' || mark == u'$') {
      data->cl = mark == u'#' ? TextCreditsHeading : TextCreditsTitle;
      String text = line.Mid(1);
      // Only a carriage return is dropped from the end: a last line without a line end, or
      // a file with bare line feeds, keeps every visible character.
      if (text.EndsWith("\r")) text = text.Left(text.Length() - 1);
      data->txt = text;
    } else {
      data->cl = TextCredits;
      data->txt = line;
    }
    lista.AddLast(data);
  }
}

void TCredits::OnSetup() {
  img = LoadImage(bDir + "gfx/gui/credits/back.jpg");
  if (img) SetImageHandle(img, kLayoutXOnCanvas, 0);
  ReadLines(LoadTxtFile(bDir + "Local/" + Lang + "/txt/credits.txt")->txt);
}

void TCredits::OnPrepare() {
  y = kEntryY;
  // Fills in a target only when there is none, so one chosen by the opener is kept.
  if (!ScreenToGo) ScreenToGo = MainMenu;
}

void TCredits::Draw() {
  DrawBack();
  DrawCredits();
  UpdateMove();
}

void TCredits::DrawBack() {
  DrawStandardSettings();
  if (img) DrawImage(img, 0, 0);
}

void TCredits::DrawCredits() {
  float yy = y;
  for (const auto& line : lista) {
    line->Draw(yy, 1);
    SetTextClass(line->cl);
    yy += static_cast<float>(TextClassHeight(line->txt)) + kLineGap;
  }
  // After the loop yy is the bottom of the last line plus its gap. Below 0, the whole text has
  // left at the top, and the next frame starts again from 800.
  if (yy < 0) y = kRestartY;
}

void TCredits::UpdateMove() {
  y -= 1 * delta;
}

void TCredits::Interface() {
  const bool leave =
      mouse->leftPressed || KeyHit(Key::Return) || KeyHit(Key::Space) || KeyHit(Key::Escape);
  if (!leave) return;
  // The menu is entered without its OnPrepare, which would otherwise start the music, so that is
  // done here. The flag is then cleared, so a later visit from the menu skips this.
  if (WasTheGameEnd == 1) {
    PlayMenuMusic();
    if (MainMenu) MainMenu->ClearButtons();
  }
  WasTheGameEnd = 0;
  CrossToScreenNoPrepare(ScreenToGo, nullptr);
}

void ShowCreditsAfterGame() {
  if (!Credits) return;
  // Set outright, since OnPrepare would keep a target left from an earlier visit.
  Credits->ScreenToGo = MainMenu;
  Credits->WasTheGameEnd = 1;
  CrossToScreen(Credits, nullptr);
}
