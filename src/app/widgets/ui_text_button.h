#pragma once

#include <vector>

#include "app/widgets/ui_text.h"

/// A text widget that is also a button: it reacts to the mouse like any clickable element
/// and draws its text in the style of its current state (0 normal, 1 over, 2 pressed or
/// held, 3 inactive), always centred in its box. Every state starts its first line at the
/// height that centres the normal state's text, whatever its own font.
class TUITextButton : public TUIText {
 public:
  int CurrState = kNormal;

  void OnDraw() override;
  /// Reads nothing: a "TEXTBUTTON" block sets only the common keys.
  void LoadTypeData(const TBlockFileRef& /*block*/) override {}
  void UpdateUI() override;
};

/// A clickable text button; entry i of `styles` (at most four) is copied as the style of
/// state i.
std::shared_ptr<TUITextButton> CreateUITextButton(
    const String& text, int x, int y, int width, int height, TAppObj* parent,
    const std::vector<std::shared_ptr<TTextClass>>& styles);
