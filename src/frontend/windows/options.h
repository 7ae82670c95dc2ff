#pragma once

#include <array>
#include <memory>

#include "app/motion/orvel_pop_up.h"

class TUIImage;
class TUILightButton;
class TUIText;

/// The options window: switches for sound effects, music, full screen and tutorial tips,
/// the two volumes in steps of a tenth, the credits, and OK, which writes the settings and
/// closes. Every control acts at once on the user settings; nothing is kept to undo.
class TOptions : public TOrvelPopUp {
 public:
  using TSwitch = std::array<std::shared_ptr<TUILightButton>, 2>;

  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUILightButton> ButtonOk;
  std::shared_ptr<TUILightButton> ButtonCredits;
  /// Element 0 shows "off", element 1 "on"; only the one that names the value is enabled.
  TSwitch ButtonSFX;
  TSwitch ButtonMusic;
  TSwitch ButtonFullScreen;
  TSwitch ButtonTutorial;
  std::shared_ptr<TUILightButton> ButtonMinusSFX;
  std::shared_ptr<TUILightButton> ButtonMinusMusic;
  std::shared_ptr<TUILightButton> ButtonPlusSFX;
  std::shared_ptr<TUILightButton> ButtonPlusMusic;
  /// The fills of the sound and the music bar.
  std::array<std::shared_ptr<TUIImage>, 2> BarImage;
  std::shared_ptr<TUIText> TextSFX;
  std::shared_ptr<TUIText> TextMusic;
  std::shared_ptr<TUIText> TextFullscreen;
  std::shared_ptr<TUIText> TextTutorial;

  void OnSetup() override;
  void OnUpdate() override;
  void OnShow() override;
  void Interface() override;

  virtual void Save();
  virtual void UpdateButtons();
  virtual void UpdateVolumeBars();
  virtual void VolumeMinusSFX();
  virtual void VolumeMinusMusic();
  virtual void VolumePlusSFX();
  virtual void VolumePlusMusic();
  virtual void SwitchScreen();
  virtual void SwitchMusic();
  virtual void SwitchSFX();
  virtual void SwitchTutorial();
  virtual void GoCredits();
};

inline std::shared_ptr<TOptions> Options;

std::shared_ptr<TOptions> CreateOptionsPopUp();
