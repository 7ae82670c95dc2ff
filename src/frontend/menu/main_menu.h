#pragma once

#include <memory>

#include "app/scene/screen.h"
#include "frontend/menu/orvel_logo.h"

class TUIImage;
class TUIObject;
class TUIText;
class TUITextButton;

/// The main menu: Play (continue, or pick a mode for a new game), the options, the high
/// scores, the change of player and Quit, over the current player's city map, darkened,
/// under the animated title. While no profile is current it asks for one in every update.
class TMainMenu : public TScreen {
 public:
  int MenuX = 920;
  int MenuY = 550;
  int PlayerX = 48;
  int PlayerY = 657;
  std::shared_ptr<TUIImage> PlayerPanel;
  std::shared_ptr<TUIText> ProfileText;
  std::shared_ptr<TUITextButton> ButtonChange;
  TOrvelLogo Logo;
  std::shared_ptr<TUIObject> ButtonsPanel;
  std::shared_ptr<TUIObject> ButtonPlay;
  std::shared_ptr<TUIObject> ButtonOptions;
  std::shared_ptr<TUIObject> ButtonScores;
  std::shared_ptr<TUIObject> ButtonQuit;

  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  void OnPrepare() override;
  void Interface() override;

  virtual void SetupMenu();
  virtual void SetupPlayerPanel();
  virtual void UpdateScroll() {}
  virtual void Play();
  /// The welcome line for the current profile.
  virtual void UpdateProfileData();
  /// The answers to the quit question.
  static void Exit_YES();
  static void Exit_NO() {}
};

inline std::shared_ptr<TMainMenu> MainMenu;

std::shared_ptr<TMainMenu> CreateMainMenuScreen();
