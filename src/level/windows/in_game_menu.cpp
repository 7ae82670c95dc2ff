/*
 * Builds the pause menu and turns its button presses into actions. Interface polls the four
 * buttons: resume and options act at once, while restart and main menu pass a callback to a
 * yes-or-no window, and only that callback changes the screen.
 */
#include "level/windows/in_game_menu.h"

#include "app/motion/crosser.h"
#include "app/system/language.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "framework/core/data_folder.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/options.h"
#include "frontend/windows/yes_or_no.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"

void TInGameMenu::OnSetup() {
  const String dir = bDir + "local/" + Lang + "/gfx/inGameMenu/";
  Panel = CreateUIImage(dir + "InGameMenuWindow.png", 384, 160, CenterPoint.get());
  // The four buttons differ only in picture and height; the column at x = 80 and the parent panel
  // are fixed here.
  const auto button = [&](const char* file, int y) {
    return CreateUILightButton(LoadImage(dir + file, kFilteredImage), 80, y, Panel.get(), 0.5f);
  };
  ButtonResume = button("InGameResumeButton.png", 117);
  ButtonRestart = button("InGameRestartButton.png", 182);
  ButtonOptions = button("InGameOptionsButton.png", 245);
  ButtonMenu = button("InGameToMenuButton.png", 312);
}

void TInGameMenu::Interface() {
  if (ButtonResume->isPressed) {
    GoHide();
    ClearButtons();
  }
  if (ButtonRestart->isPressed) {
    ShowYesOrNo(GetTxt(1), &YesRestart, [] { NoAction(); });
    ClearButtons();
  }
  if (ButtonOptions->isPressed) {
    if (Options) Options->GoShow();
    ClearButtons();
  }
  if (ButtonMenu->isPressed) {
    ShowYesOrNo(GetTxt(2), &YesMenu, [] { NoAction(); });
    ClearButtons();
  }
}

// Static, like YesMenu, so that its address can be handed over as a plain callback. The restart
// itself is left to RestartLevelCallback, passed along with the crossing.
void TInGameMenu::YesRestart() {
  CrossToScreen(MainGame, RestartLevelCallback);
}

void TInGameMenu::YesMenu() {
  CrossToScreen(MainMenu, nullptr);
}

std::shared_ptr<TInGameMenu> CreateInGameMenuPopUp() {
  auto window = std::make_shared<TInGameMenu>();
  window->Init(111, "InGameMenu", true);
  return window;
}
