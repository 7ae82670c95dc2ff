#include "level/windows/in_game_menu.h"

#include "app/motion/crosser.h"
#include "app/system/language.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "framework/core/data_folder.h"
#include "level/screen/level_player.h"
#include "level/screen/main_game.h"

void TInGameMenu::OnSetup() {
  const String dir = bDir + "local/" + Lang + "/gfx/inGameMenu/";
  Panel = CreateUIImage(dir + "InGameMenuWindow.png", 384, 160, CenterPoint.get());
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
    if (LevelHooks.showYesOrNo) LevelHooks.showYesOrNo(GetTxt(1), &YesRestart, [] {});
    ClearButtons();
  }
  if (ButtonOptions->isPressed) {
    if (LevelHooks.showOptions) LevelHooks.showOptions();
    ClearButtons();
  }
  if (ButtonMenu->isPressed) {
    if (LevelHooks.showYesOrNo) LevelHooks.showYesOrNo(GetTxt(2), &YesMenu, [] {});
    ClearButtons();
  }
}

void TInGameMenu::YesRestart() {
  CrossToScreen(MainGame, LevelHooks.restartLevel);
}

void TInGameMenu::YesMenu() {
  if (LevelHooks.mainMenu) CrossToScreen(LevelHooks.mainMenu(), nullptr);
}

std::shared_ptr<TInGameMenu> CreateInGameMenuPopUp() {
  auto window = std::make_shared<TInGameMenu>();
  window->Init(111, "InGameMenu", true);
  return window;
}
