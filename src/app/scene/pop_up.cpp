#include "app/scene/pop_up.h"

#include "app/scene/control.h"

void TPopUp::Init(int id, const String& name, bool registerIt) {
  Id = id;
  Name = name;
  if (registerIt) Control::AddPopUp(std::static_pointer_cast<TPopUp>(shared_from_this()));
  OnInit();
}

void TPopUp::Lock() {
  isLocked = true;
}

void TPopUp::Unlock() {
  isLocked = false;
}

void TPopUp::Hide() {
  const auto self = std::static_pointer_cast<TPopUp>(shared_from_this());
  OnHide();
  // A window never shown has no owner: there is no stack to leave.
  if (Screen) {
    Screen->ClearButtons();
    Screen->ShowedPopUps.Remove(self);
    if (!Screen->ShowedPopUps.IsEmpty()) {
      // The window that becomes topmost must not act on a press it saw before it was
      // covered, so clear it as well as the bottom one.
      Screen->ShowedPopUps.First()->ClearButtons();
      Screen->ShowedPopUps.Last()->ClearButtons();
    }
  }
  Disable();
}

void TPopUp::Show() {
  Enable();
  OnShow();
  ShowPopUp(*this);
  Calculate();
}
