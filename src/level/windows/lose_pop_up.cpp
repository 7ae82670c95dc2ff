/*
 * Builds the lost-level window and sends the player back into the level or to the main menu. The
 * level screen picks the message with SetNormal before it calls Show; after that Interface polls
 * the two buttons, which act without asking first.
 */
#include "level/windows/lose_pop_up.h"

#include "app/motion/crosser.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_text.h"
#include "app/widgets/ui_text_button.h"
#include "framework/core/data_folder.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"

void TLosePopUp::OnSetup() {
  Panel = CreateUIImage(bDir + "gfx/GUI/Lose/Window.png", 300, 193, CenterPoint.get());
  Info = CreateUIText(GetTxt(1), {.x = 60,
                                  .y = 120,
                                  .width = 280,
                                  .height = 30,
                                  .parent = Panel.get(),
                                  .style = TextPopUpBig});
  Info->SetAlign(1);
  const std::vector<TTextStyle> styles(TextButtonClasses.begin(), TextButtonClasses.end());
  ButtonReplay = CreateUITextButton(GetTxt(2), 60, 220, 280, 32, Panel.get(), styles);
  ButtonMenu = CreateUITextButton(GetTxt(3), 60, 300, 280, 32, Panel.get(), styles);
}

// The text numbers don't follow the kinds: 1 takes text 1, 2 takes text 5 and 0 takes text 4. Any
// other kind leaves the previous message standing.
void TLosePopUp::SetNormal(int kind) {
  if (kind == 1) Info->SetText(GetTxt(1));
  if (kind == 2) Info->SetText(GetTxt(5));
  if (kind == 0) Info->SetText(GetTxt(4));
}

void TLosePopUp::Interface() {
  if (ButtonReplay->isPressed) GoRestart();
  if (ButtonMenu->isPressed) GoMenu();
}

// Crosses to the same screen that is being played, so the callback is what makes this a new start;
// GoMenu needs none.
void TLosePopUp::GoRestart() {
  CrossToScreen(MainGame, RestartLevelCallback);
}

void TLosePopUp::GoMenu() {
  CrossToScreen(MainMenu, nullptr);
}

std::shared_ptr<TLosePopUp> CreateLosePopUp() {
  auto window = std::make_shared<TLosePopUp>();
  window->Init(109, "Lose", true);
  return window;
}
