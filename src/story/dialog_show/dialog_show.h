#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/scene/pop_up.h"
#include "platform/core/string.h"

class TBackground;

/// The window that fades the newly chosen level background in over the city map, lets the
/// dialog player start a dialog tied to that background or to the object just built, waits
/// while one plays, fades the background out again and closes, running a chapter-start
/// check that the map left pending. It takes no input.
class TDialogShow : public TPopUp {
 public:
  /// The map object just built; 0 once the checks have run.
  int ObjectId = 0;
  float ShowPer = 0;
  float dShowPer = 0;
  int WasShowed = 0;
  /// Objects that finished while the window was shown, to be shown next, in order.
  std::vector<int> Pending;

  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override {}
  void OnShow() override;
  void Hide() override;

  /// Makes the level screen's background the one the player's background index selects,
  /// loaded, and records that index on it.
  virtual void PrepareBackground();
  virtual void OnBackgroundShowed();
};

inline std::shared_ptr<TDialogShow> DialogShow;

/// Shows the window for the object just built; while a dialog plays, only once it has
/// ended, since the window would otherwise cover the dialog and wait for it for ever.
void OpenDialogShow(int objectId);

/// Makes the window (113, "DialogShow"), registered.
std::shared_ptr<TDialogShow> CreateDialogShowPopUp();
