/*
 * Asks one question at a time and reports the answer through a callback. ShowYesOrNo loads the
 * callbacks and the text and slides the window in; a button or key then records the answer in
 * Wynik and starts the slide out, and OnHide finally runs the matching callback.
 */
#include "frontend/windows/yes_or_no.h"

#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "framework/core/data_folder.h"
#include "platform/input/input.h"

std::shared_ptr<TYesOrNo> CreateYesOrNoPopUp() {
  auto window = std::make_shared<TYesOrNo>();
  window->Init(104, "YesOrNo", true);
  return window;
}

// Callbacks and text are replaced before the window is shown, so no answer can reach those of an
// earlier question. Without the window neither callback runs.
void ShowYesOrNo(const String& text, TYesOrNo::Callback yes, TYesOrNo::Callback no) {
  if (!YesOrNo) return;
  YesOrNo->SetFunctions(std::move(yes), std::move(no));
  YesOrNo->SetText(text);
  YesOrNo->GoShow();
}

// Returns an int, yet fits Callback, since a std::function returning void discards the result.
int NoAction() {
  return 0;
}

void TYesOrNo::OnSetup() {
  Panel = CreateUIImage(bDir + "gfx/GUI/YesOrNo/ConfirmWindow.png", 308, 293, CenterPoint.get());
  const String local = bDir + "local/" + Lang + "/gfx/";
  ButtonOk = CreateUILightButton(local + "options/WindowOkButton.png", 69, 135, Panel.get(), 0.5f);
  ButtonCancel =
      CreateUILightButton(local + "EnterName/ButtonCancel.png", 226, 135, Panel.get(), 0.5f);
  Text = CreateUIText("(temp text)", {.x = 44,
                                      .y = 64,
                                      .width = 326,
                                      .height = 60,
                                      .parent = Panel.get(),
                                      .style = TextPopUpSmall});
  Text->SetAlign(1);
}

void TYesOrNo::Interface() {
  if (KeyHit(Key::Num1)) Text->SetAlign(0);
  if (KeyHit(Key::Num2)) Text->SetAlign(1);
  if (KeyHit(Key::Num3)) Text->SetAlign(2);
  // Both keys in one frame: the later no wins, as the answers are taken in this order.
  if (ButtonOk->isPressed || KeyHit(Key::Return) || KeyHit(Key::Y)) YES();
  if (ButtonCancel->isPressed || KeyHit(Key::Escape) || KeyHit(Key::N)) NO();
}

// Calling an empty std::function throws, so each callback is tested first.
void TYesOrNo::OnHide() {
  if (Wynik == 1 && YesFunction) {
    YesFunction();
  } else if (Wynik == 0 && NoFunction) {
    NoFunction();
  }
}

void TYesOrNo::YES() {
  // Recorded before GoHide, because OnHide reads it to choose the callback.
  Wynik = 1;
  GoHide();
}

void TYesOrNo::NO() {
  Wynik = 0;
  GoHide();
}

void TYesOrNo::SetText(const String& text) {
  if (Text) Text->SetText(text);
}

void TYesOrNo::SetFunctions(Callback yes, Callback no) {
  YesFunction = std::move(yes);
  NoFunction = std::move(no);
}
