#pragma once

#include <memory>

#include "app/motion/orvel_pop_up.h"

class TUIImage;
class TUILightButton;
class TUITextButton;

/// The choice of how a new game is played: relaxed, without time limits, or timed. A choice
/// sets the profile's mode and crosses to the intro, resetting the profile's progress on the
/// way; cancel only slides the window out.
class TPickMode : public TOrvelPopUp {
 public:
  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUITextButton> ButtonRelaxed;
  std::shared_ptr<TUITextButton> ButtonTImed;  // "Timed"
  /// Shows the cancel picture.
  std::shared_ptr<TUILightButton> ButtonOk;

  void OnSetup() override;
  void Interface() override;
  void OnShow() override {}

  /// Closes at once and starts the new game.
  virtual void Go();
};

inline std::shared_ptr<TPickMode> PickMode;

std::shared_ptr<TPickMode> CreatePickModePopUp();
/// Resets the current profile for a new game and gives it a fresh start map.
void StartNewGame();
