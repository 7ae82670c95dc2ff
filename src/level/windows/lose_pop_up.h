#pragma once

#include <memory>

#include "app/motion/orvel_pop_up.h"

class TUIImage;
class TUIText;
class TUITextButton;

/// The window that ends a level lost on time: a message, a button that plays the level again
/// and one that leaves for the main menu. It changes nothing of the player's progress. The
/// level screen shows it in place, without its slide.
class TLosePopUp : public TOrvelPopUp {
 public:
  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUIText> Info;
  std::shared_ptr<TUITextButton> ButtonReplay;
  std::shared_ptr<TUITextButton> ButtonMenu;

  void OnSetup() override;
  void Interface() override;
  virtual void GoMenu();
  virtual void GoRestart();
  /// The message for the kind of loss: 1 time out, 2 no move left, 0 the other text.
  virtual void SetNormal(int kind);
};

inline std::shared_ptr<TLosePopUp> LosePopUp;

/// Makes the window as window 109 "Lose".
std::shared_ptr<TLosePopUp> CreateLosePopUp();
