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
    PopUpStatus = 2;
    Unlock();
  }
}

void TOrvelPopUp::UpdateHide() {
  PlaceContent(Sin(90 * (1 - Per)));
  if (Per == 1) {
    Unlock();
    Hide();
  }
}

void TOrvelPopUp::UpdateObjectType() {
  if (PopUpStatus == 0) {
    UpdateShow();
  } else if (PopUpStatus == 1) {
    UpdateHide();
  }
  Per += OrvelPopUpSpeed * delta;
  if (Per > 1) Per = 1;
}

void TOrvelPopUp::GoShow() {
  Show();
  PopUpStatus = 0;
  Per = 0;
  SetSide();
  Lock();
}

void TOrvelPopUp::GoHide() {
  PopUpStatus = 1;
  Per = 0;
  Lock();
}

void TOrvelPopUp::SetSide() {
  Side = CurrSide;
  CurrSide = CurrSide + 1 == 4 ? 0 : CurrSide + 1;
  Calculate();
  EndX = 0;
  EndY = 0;
  StartX = EndX;
  StartY = EndY;
  switch (Side) {
    case 0:
      StartY = -kCanvasHeight;
      break;
    case 1:
      StartX = kCanvasWidth;
      break;
    case 2:
      StartY = kCanvasHeight;
      break;
    case 3:
      StartX = -kCanvasWidth;
      break;
    default:
      break;
  }
  UpdateShow();
  Calculate();
}
