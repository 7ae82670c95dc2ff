/*
 * Turns the mouse state into hover, hold and click flags on each update and then calls UpdateUI
 * with the flags settled. A hold starts in one update and ends in a later one, where a release
 * inside the rectangle counts as a click and a release outside only ends the hold.
 */
#include "app/widgets/ui_object.h"

#include "app/sound/global_snd.h"
#include "framework/input/mouse.h"

bool TUIObject::PointerInside() const {
  return mouse->inRect(x - static_cast<float>(HandleX), y - static_cast<float>(HandleY),
                       static_cast<float>(w), static_cast<float>(h));
}

void TUIObject::UpdateObjectType() {
  isPressed = false;
  isOver = false;
  UpdateUIType();
  if (!isActivated || !isAvailableForClicking) {
    UpdateUI();
    return;
  }
  // A held element returns before the hover test, so isOver stays false until the update after the
  // release.
  if (isHolded) {
    if (!mouse->leftHolded) {
      isHolded = false;
      if (PointerInside()) {
        isPressed = true;
        GlobalSnd::Click();
      }
    }
    UpdateUI();
    return;
  }
  if (PointerInside()) isOver = true;
  if (isOver && mouse->leftHolded) isHolded = true;
  UpdateUI();
}

void TUIObject::Clear() {
  isOver = false;
  isHolded = false;
  isPressed = false;
}

void TUIObject::Deactivate() {
  isActivated = false;
}

void TUIObject::Activate() {
  isActivated = true;
}

void TUIObject::SetHandle(int handleX, int handleY) {
  HandleX = handleX;
  HandleY = handleY;
}
