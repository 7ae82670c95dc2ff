#pragma once

#include "app/widgets/game_ui.h"

/// The base of every widget that can be clicked. Each update it advances its slide, then
/// works out from the mouse whether the pointer is over it, whether the left button is held
/// on it and whether a click on it completed in this update, which plays the interface
/// click. Nothing is sent anywhere: screens read `isPressed`, which lasts one update, in
/// their input step. The test uses the button's down state, not a press edge, so a press
/// dragged onto the element holds it too, and overlapping elements all react: there is no
/// capture of the mouse by one element. The hit rectangle is neither scaled nor rotated.
class TUIObject : public TGameUI {
 public:
  /// Subtracted from the world position to give the hit rectangle's corner.
  int HandleX = 0;
  int HandleY = 0;
  bool isAvailableForClicking = false;
  bool isOver = false;
  bool isPressed = false;
  bool isActivated = true;
  bool isHolded = false;

  void UpdateObjectType() override;
  void LoadTypeData(const TBlockFileRef& /*block*/) override {}

  virtual void Clear();
  /// Runs once at the end of every press-logic update, whichever way it went.
  virtual void UpdateUI() {}
  virtual void Deactivate();
  virtual void Activate();
  virtual void SetHandle(int handleX, int handleY);

 private:
  bool PointerInside() const;
};
