/*
 * Keeps a text with four styles and a wrapped copy for each, and draws one of the copies. Init
 * does the wrapping from the text, the box width, the fonts and the extra line height, so a change
 * to one of these shows only after it has run. SetText and SetFont call it themselves, while
 * SetClass leaves that to the caller.
 */
#include "app/widgets/ui_text.h"

#include "app/scene/screen.h"
#include "framework/formats/block_file.h"
#include "framework/text/formated_text.h"
#include "framework/text/text_class.h"
#include "framework/values/dim.h"
#include "framework/values/rgb.h"
#include "platform/core/math.h"

TUIText::TUIText() {
  // Every state gets a style object at once, because Init and the setters use the entries of Class
  // without a null test.
  for (auto& style : Class) style = CreateTExtClass(nullptr, nullptr, nullptr, nullptr);
}

void TUIText::Init() {
  for (std::size_t s = 0; s < Class.size(); ++s) {
    TextObject[s] = CreateFormatedText(Text, Class[s]->Font, w, adh);
    TxtHeight[s] = TextObject[s]->CountHeight();
  }
}

void TUIText::SetClass(const std::shared_ptr<TTextClass>& style, int state) {
  // A null style keeps the one in place. Copying keeps later SetFont or SetCol calls on this
  // widget from altering the caller's style.
  if (!style) return;
  Class.at(static_cast<std::size_t>(state)) = style->Copy();
}

void TUIText::SetFont(const TImageFontPtr& font, int state) {
  Class.at(static_cast<std::size_t>(state))->Font = font;
  Init();
}

void TUIText::SetCol(const std::shared_ptr<TRGB>& colour, int state) {
  Class.at(static_cast<std::size_t>(state))->Color = colour;
}

void TUIText::SetOutline(const std::shared_ptr<TRGB>& colour, int state) {
  Class.at(static_cast<std::size_t>(state))->Outline = colour;
}

void TUIText::SetShadow(const std::shared_ptr<TDim>& shadow, int state) {
  Class.at(static_cast<std::size_t>(state))->Shadow = shadow;
}

void TUIText::SetText(const String& text) {
  Text = text;
  Init();
}

void TUIText::SetAlign(int align) {
  Align = align;
}

int TUIText::CentredTop() const {
  // The box height is halved as an integer: with y 100, h 51 and a text height of 20 the top is
  // 100 + 25 - 10 = 115.
  return Int(y + static_cast<float>(h / 2) - static_cast<float>(TxtHeight[kNormal]) * 0.5f);
}

void TUIText::DrawState(int state, int top) {
  const auto& text = TextObject.at(static_cast<std::size_t>(state));
  // A widget loaded from an object file is never wrapped: it has nothing to draw.
  if (!text) return;
  text->DrawWithTextClass(Int(x), top, Class[static_cast<std::size_t>(state)], Align);
}

void TUIText::OnDraw() {
  if (vAlign == 0) {
    DrawState(kNormal, Int(y));
  } else if (vAlign == 1) {
    DrawState(kNormal, CentredTop());
  }
}

void TUIText::LoadTypeData(const TBlockFileRef& block) {
  const int line = Int(GetBFNumber(block, "Line", 0));
  TScreen* screen = FindRootScreen();
  // A nonzero number is a line of the screen's text file, provided a root screen is found;
  // otherwise the entry itself is the text.
  if (screen && line != 0) {
    Text = screen->GetTxt(line);
  } else {
    Text = GetBFString(block, "Line", 0);
  }
}

void ApplyTextBoxLook(TUIText& widget, const TTextBox& box) {
  // The style goes first because SetClass replaces the whole style object and would discard a
  // colour, outline or shadow set before it. A font is used only when no style is given.
  if (box.style) {
    widget.SetClass(box.style, TUIText::kNormal);
  } else if (box.font) {
    widget.SetFont(box.font, TUIText::kNormal);
  }
  if (box.color) widget.SetCol(box.color, TUIText::kNormal);
  if (box.outline) widget.SetOutline(box.outline, TUIText::kNormal);
  if (box.shadow) widget.SetShadow(box.shadow, TUIText::kNormal);
}

std::shared_ptr<TUIText> CreateUIText(const String& text, const TTextBox& box, int lineSpacing) {
  auto widget = std::make_shared<TUIText>();
  widget->adh = lineSpacing;
  widget->Text = text;
  widget->SetXY(static_cast<float>(box.x), static_cast<float>(box.y));
  widget->w = box.width;
  widget->h = box.height;
  if (box.parent) box.parent->AddObject(widget, true);
  ApplyTextBoxLook(*widget, box);
  // Must follow the width, the line spacing and the look, since the wrapping reads all three.
  widget->Init();
  return widget;
}
