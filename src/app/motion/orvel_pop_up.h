#pragma once

#include <memory>

#include "app/scene/pop_up.h"

/// The base of the menu windows. Such a window does not appear in place: its content, held
/// under the child node `CenterPoint`, slides in from one edge of the screen, the four edges
/// taking turns across all such windows (top, right, bottom, left, then top again), and
/// slides back out to the edge it came from. It locks itself while it slides, so no input
/// reaches it or the screen below, and arrives one frame after its progress reaches 1.
class TOrvelPopUp : public TPopUp {
 public:
  TOrvelPopUp();

  /// The child node "Center" that holds the content and moves with the slide.
  std::shared_ptr<TAppObj> CenterPoint;
  float StartX = 0;
  float StartY = 0;
  float EndX = 0;
  float EndY = 0;
  /// The values of `PopUpStatus`.
  enum : int { kSlidingIn, kSlidingOut, kAtRest };
  int PopUpStatus = kSlidingIn;
  /// The edges of `Side`, in the order the showings take them.
  enum : int { kTop, kRight, kBottom, kLeft };
  /// The edge of this showing.
  int Side = kTop;
  float Per = 0;

  /// Per-frame step of a screen's dark fade under its windows (tunable
  /// "POPUPDARKFADESPEED").
  static inline float PopUpFadeSpeed = 0.05f;
  /// Per-frame step of the slide progress (tunable "POPUPSHOWSPEED").
  static inline float OrvelPopUpSpeed = 0.025f;
  /// The edge that the next showing of any such window uses.
  static inline int CurrSide = 0;

  void UpdateObjectType() override;

  virtual void UpdateShow();
  virtual void UpdateHide();
  /// Starts closing toward the edge the content came from.
  virtual void GoHide();
  /// Shows the window and starts its slide in from the next edge.
  virtual void GoShow();
  virtual void SetSide();

 private:
  void PlaceContent(float eased);
};
