/*
 * Chooses one of the four text states from the button flags and draws the wrapped text of that
 * state. The choice is made in UpdateUI, which the base calls at the end of each update, and the
 * draw only reads it.
 */
#include "app/widgets/ui_text_button.h"

void TUITextButton::UpdateUI() {
  // The order sets the precedence: in the update where a press begins isOver and isHolded are both
  // set, and pressed wins.
  if (!isActivated) {
    CurrState = kInactive;
  } else if (isPressed || isHolded) {
    CurrState = kPressed;
  } else if (isOver) {
    CurrState = kOver;
  } else {
    CurrState = kNormal;
  }
}

void TUITextButton::OnDraw() {
  DrawState(CurrState, CentredTop());
}

std::shared_ptr<TUITextButton> CreateUITextButton(
    const String& text, int x, int y, int width, int height, TAppObj* parent,
    const std::vector<std::shared_ptr<TTextClass>>& styles) {
  auto button = std::make_shared<TUITextButton>();
  button->SetXY(static_cast<float>(x), static_cast<float>(y));
  button->Text = text;
  button->w = width;
  button->h = height;
  button->SetAlign(1);
  if (parent) parent->AddObject(button, true);
  for (std::size_t i = 0; i < styles.size() && i < button->Class.size(); ++i) {
    button->SetClass(styles[i], static_cast<int>(i));
  }
  // Wraps only after the styles are in, as SetClass does not.
  button->Init();
  button->isAvailableForClicking = true;
  return button;
}
