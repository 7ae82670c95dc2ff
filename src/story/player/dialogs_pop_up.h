#pragma once

#include <functional>
#include <memory>

#include "app/scene/pop_up.h"
#include "app/widgets/ui_light_button.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"
#include "story/characters/speaker.h"
#include "story/dialogs/dialog.h"
#include "story/dialogs/talk.h"

/// The dialog player: the window that plays one story dialog at a time over whatever
/// screen is current, with a portrait and a bubble slot on each side that the dialog's
/// parts fill and empty, and a skip button that fades everything out. It also owns the
/// trigger checks that the level screen, the city map and the dialog-show window call; each
/// starts at most one dialog, the first in file order of its kind whose data match and that
/// the player has not seen. A dialog counts as seen the moment it starts.
class TDialogsPopUp : public TPopUp {
 public:
  TDialogPtr CurrDialog;
  TCharPtr LeftChar;
  TCharPtr RightChar;
  TTalkPtr LeftTalk;
  TTalkPtr RightTalk;
  float CurrY = 0;
  /// The fade-out, 0 while fully shown.
  float YPer = 0;
  float dYPer = 0;
  std::shared_ptr<TUILightButton> Button;
  /// Runs once, after the window has hidden, for what must wait for the dialog's end.
  std::function<void()> AfterHide;

  /// Set by "NoDialogs.txt": no dialog ever starts.
  static inline int NoDialog = 0;
  static inline TImagePtr Ornament;

  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  void Interface() override;
  void OnShow() override;
  void OnHide() override;
  void Hide() override;

  virtual bool ShowingCharAtleft();
  virtual bool ShowingCharAtRight();
  virtual int CheckDialogs_Level_Begin();
  virtual int isDialogAfterBuild(int objectId);
  virtual int CheckDialogs_Chapter_Start();
  virtual int CheckDialogs_Build(int objectId);
  virtual int CheckDialogs_DialogShow();
  virtual int CheckDialogs_MapEnter();
  virtual int StartDialog(const TDialogPtr& dialog);
  virtual void Char_StartTalk(int side, int time);
  virtual void Char_StopTalk(int side);
  virtual void HideSounds();

  /// The portrait and bubble slots of a side, 0 left and 1 right.
  TCharPtr& CharSlot(int side) { return side == 0 ? LeftChar : RightChar; }
  TTalkPtr& TalkSlot(int side) { return side == 0 ? LeftTalk : RightTalk; }

 private:
  /// The first unseen dialog of the kind whose data match, or none; none also while
  /// dialogs are off or one plays.
  TDialogPtr FindDue(DialogCondition kind, const std::function<bool(const TDialog&)>& matches);
  int StartDue(DialogCondition kind, const std::function<bool(const TDialog&)>& matches);
  void DrawTalk(int side);
};

inline std::shared_ptr<TDialogsPopUp> Dialogs;
/// Every dialog of the compiled dialog file, in file order.
inline TList<TDialog> DialogsList;

/// Makes the window (108, "Dialogs"), registered.
std::shared_ptr<TDialogsPopUp> CreateDialogsPopUp();
/// The first dialog with that id, or none.
TDialogPtr GetDialogById(int id);
