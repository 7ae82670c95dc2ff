/*
 * Drives both slides with one progress value, Per, between the start and end points that SetSide
 * picks. GoShow and GoHide restart it and lock the window; UpdateObjectType places the content
 * first and advances Per afterwards.
 */
#include "app/motion/orvel_pop_up.h"

#include "framework/core/frame_delta.h"
#include "platform/core/math.h"

namespace {
constexpr float kCanvasWidth = 1366;
constexpr float kCanvasHeight = 768;
}  // namespace

TOrvelPopUp::TOrvelPopUp() {
  CenterPoint = CreateEmptyAppObj("Center", 0, 0, this);
}

void TOrvelPopUp::PlaceContent(float eased) {
  CenterPoint->SetXY(StartX + (EndX - StartX) * eased, StartY + (EndY - StartY) * eased);
}

void TOrvelPopUp::UpdateShow() {
  PlaceContent(Sin(90 * Per));
  if (Per == 1) {
    PopUpStatus = kAtRest;
    Unlock();
  }
}

void TOrvelPopUp::UpdateHide() {
  // Runs the easing backwards: Per = 0.5 gives Sin(45) = 0.71, and Per = 1 gives 0, the start
  // point.
  PlaceContent(Sin(90 * (1 - Per)));
  if (Per == 1) {
    Unlock();
    Hide();
  }
}

void TOrvelPopUp::UpdateObjectType() {
  if (PopUpStatus == kSlidingIn) {
    UpdateShow();
  } else if (PopUpStatus == kSlidingOut) {
    UpdateHide();
  }
  Per += OrvelPopUpSpeed * delta;
  if (Per > 1) Per = 1;
}

void TOrvelPopUp::GoShow() {
  Show();
  PopUpStatus = kSlidingIn;
  // Reset before SetSide, which calls UpdateShow: a Per still at 1 would put the window at rest at
  // once, and Lock would then keep it locked.
  Per = 0;
  SetSide();
  Lock();
}

void TOrvelPopUp::GoHide() {
  PopUpStatus = kSlidingOut;
  Per = 0;
  Lock();
}

void TOrvelPopUp::SetSide() {
  Side = CurrSide;
  CurrSide = CurrSide == kLeft ? kTop : CurrSide + 1;
  Calculate();
  EndX = 0;
  EndY = 0;
  StartX = EndX;
  StartY = EndY;
  switch (Side) {
    case kTop:
      StartY = -kCanvasHeight;
      break;
    case kRight:
      StartX = kCanvasWidth;
      break;
    case kBottom:
      StartY = kCanvasHeight;
      break;
    case kLeft:
      StartX = -kCanvasWidth;
      break;
    default:
      break;
  }
  // Puts the content at the start point; the Calculate after it carries that into the world values
  // that drawing reads.
  UpdateShow();
  Calculate();
}
