#pragma once

#include "app/scene/screen.h"

/// A window: a screen that is never current itself but is shown over the current screen,
/// on that screen's stack, and hidden again. It remembers the screen it was last shown on
/// and can lock itself, which shuts off all input while it is the topmost window (windows
/// lock themselves while they slide). Registered windows are set up once at loading, like
/// screens, from the files that their names select.
class TPopUp : public TScreen {
 public:
  /// The screen on whose stack the window was put when last shown; a back link, kept
  /// when the window hides.
  TScreen* Screen = nullptr;
  bool isLocked = false;

  void Init(int id, const String& name, bool registerIt) override;

  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void Lock();
  virtual void Unlock();
  virtual void Hide();
  virtual void Show();

  /// True for the tutorial window, under which a screen's dark fade holds still.
  virtual bool IsTutorialPopUp() const { return false; }
};
