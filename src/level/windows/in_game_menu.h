#pragma once

#include <memory>

#include "app/motion/orvel_pop_up.h"

class TUIImage;
class TUILightButton;

/// The in-game menu that pauses a level: resume, restart the level, the options, and back to
/// the main menu; restarting and leaving ask first.
class TInGameMenu : public TOrvelPopUp {
 public:
  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUILightButton> ButtonResume;
  std::shared_ptr<TUILightButton> ButtonRestart;
  std::shared_ptr<TUILightButton> ButtonOptions;
  std::shared_ptr<TUILightButton> ButtonMenu;

  void OnUpdate() override {}
  void OnShow() override {}
  void OnSetup() override;
  void Interface() override;
  static void YesRestart();
  static void YesMenu();
};

inline std::shared_ptr<TInGameMenu> InGameMenu;

/// Makes the window as window 111 "InGameMenu".
std::shared_ptr<TInGameMenu> CreateInGameMenuPopUp();
