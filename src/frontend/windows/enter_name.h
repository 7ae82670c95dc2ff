#pragma once

#include <memory>

#include "app/motion/orvel_pop_up.h"
#include "platform/core/string.h"

class TUIImage;
class TUILightButton;

/// The window that asks for a new player's name. Typed characters arrive one per frame;
/// the name is kept upper-cased, at most 13 units long. OK or Return hands a name that is
/// not blank to the profiles and closes; Cancel closes only when a profile is current
/// already, so the first profile cannot be refused.
class TEnterName : public TOrvelPopUp {
 public:
  static constexpr int CursorInterval = 500;
  static constexpr int MaxCharacters = 13;

  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUILightButton> ButtonOk;
  std::shared_ptr<TUILightButton> ButtonCancel;
  /// The name typed so far, upper-cased.
  String Enter;
  /// The cursor shown (1) or hidden (0), and the clock time of its next toggle.
  int Switch = 0;
  int Time = 0;

  void OnDrawEnd() override;
  void OnUpdate() override;
  void OnSetup() override;
  void Interface() override;
  void OnShow() override;

  /// 1 when the character may be part of a name, 0 when it is refused; the name says the
  /// opposite of what it answers.
  virtual int isCharForbidden(int code);
  virtual void AddNew();

  /// One typed character (0 for none), as a frame's input takes it; false when the
  /// character is refused, which ends that frame's input.
  bool TypeChar(int code);
};

inline std::shared_ptr<TEnterName> EnterName;

std::shared_ptr<TEnterName> CreateEnterNamePopUp();
