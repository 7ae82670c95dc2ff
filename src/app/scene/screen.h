#pragma once

#include <memory>

#include "app/scene/app_obj.h"
#include "platform/core/list.h"
#include "platform/core/string.h"

class TPopUp;
class TTxtFile;
class TPercenter;

/// A screen of the game, and the base of every window: the root of its own scene tree with a
/// life cycle. It is made once at start and initialised with an id and a name, which selects
/// its text-line file and its object description file; both are read once when the screen
/// is set up. It is prepared each time it is entered and left each time another screen
/// replaces it. It holds the stack of windows shown over it: while any is shown only the
/// topmost one updates, the screen is drawn frozen under a dark fade, and every shown window
/// is drawn over that one fade, the lowest first.
class TScreen : public TAppObj {
 public:
  TScreen();
  ~TScreen() override;

  /// Bottom first, topmost last. The windows are shared objects that live for the run.
  TList<TPopUp> ShowedPopUps;
  std::shared_ptr<TTxtFile> TxtFile;
  float PopUpFade = 0;
  float dPopUpFade = 0;
  /// Set, the next Leave skips OnLeave and clears it.
  bool DontUseLeaveThisTime = false;

  virtual void Init(int id, const String& name, bool registerIt);
  virtual void SetupTexts();
  virtual void SetupObjects();
  virtual void Setup();
  virtual void DrawPopUpDarkFade();
  virtual void DrawPopUps();
  virtual void UpdatePopUps();
  virtual void UpdatePopUpFade();
  /// Line n of the text-line file, counted from 1; empty outside it.
  virtual String GetTxt(int n);
  virtual void OnInit() {}
  virtual void OnSetup() {}
  virtual void OnPrepare() {}
  virtual void OnLeave() {}
  virtual void PreparePopUps();
  virtual void Prepare();
  virtual void Leave();
  virtual void Interface() {}
  virtual void ShowPopUpOnScreen(TPopUp& popup);

  void Draw() override;
  void Update() override;

  /// True for the units of start-up work that are shaped like screens; those get only
  /// OnSetup when set up.
  virtual bool IsLoader() const { return false; }
};

/// A screen that pairs two screens under a progress counter; nothing creates one, since
/// the game's transitions run through the one transition screen.
class TScreenCrosser : public TScreen {
 public:
  std::shared_ptr<TScreen> Screen1;
  std::shared_ptr<TScreen> Screen2;
  std::shared_ptr<TPercenter> Per;
};
