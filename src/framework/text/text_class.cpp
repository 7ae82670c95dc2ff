#include "framework/text/text_class.h"

#include <algorithm>

#include "platform/graphics/draw.h"

int TTextClass::CurrR = 255;
int TTextClass::CurrG = 255;
int TTextClass::CurrB = 255;
float TTextClass::CurrA = 1;

namespace ClassManager {
std::shared_ptr<TList<TObject>> Classes;
TTextClassPtr CurrClass;
}  // namespace ClassManager

TTextClassPtr TTextClass::Copy() const {
  auto copy = std::make_shared<TTextClass>();
  copy->Font = Font;
  if (Color) copy->Color = Color->Copy();
  if (Outline) copy->Outline = Outline->Copy();
  if (Shadow) copy->Shadow = Shadow->Copy();
  return copy;
}

void TTextClass::PushData() {
  GetColor(CurrR, CurrG, CurrB);
  CurrA = GetAlpha();
}

void TTextClass::PopData() {
  SetAlpha(CurrA);
  SetColor(CurrR, CurrG, CurrB);
}

void TTextClass::DrawTextXY(const String& text, float x, float y) const {
  const float alpha = GetAlpha();
  PushData();
  SetImageFont(Font);
  if (Shadow) {
    SetAlpha(Shadow->w * alpha);
    SetColor(0, 0, 0);
    SetBlend(Blend::Alpha);
    DrawText(text, x + Shadow->x, y + Shadow->y);
    PopData();
  }
  if (Outline) {
    SetAlpha(Outline->a * alpha);
    SetColor(Outline->r, Outline->g, Outline->b);
    DrawText(text, x - 1, y - 1);
    DrawText(text, x + 1, y - 1);
    DrawText(text, x - 1, y + 1);
    DrawText(text, x + 1, y + 1);
    PopData();
  }
  if (Color) {
    SetColorRgb(*Color);
    SetAlpha(alpha * Color->a);
    DrawText(text, x, y);
  }
  PopData();
}

void SetTextClass(const TTextClassPtr& style) {
  ClassManager::CurrClass = style;
}

void DrawTextClass(const String& text, float x, float y) {
  if (ClassManager::CurrClass) {
    ClassManager::CurrClass->DrawTextXY(text, x, y);
  } else {
    DrawText(text, x, y);
  }
}

int TextClassWidth(const String& text) {
  if (ClassManager::CurrClass) SetImageFont(ClassManager::CurrClass->Font);
  return TextWidth(text);
}

int TextClassHeight(const String& text) {
  if (ClassManager::CurrClass) SetImageFont(ClassManager::CurrClass->Font);
  return TextHeight(text);
}

TTextClassPtr CreateTExtClass(const TImageFontPtr& font, const TRGBPtr& color,
                              const TRGBPtr& outline, const TDimPtr& shadow) {
  auto style = std::make_shared<TTextClass>();
  style->Font = font;
  style->Color = color;
  style->Outline = outline;
  style->Shadow = shadow;
  return style;
}

std::vector<TTextClassPtr> CreateTextClassArray(int count) {
  std::vector<TTextClassPtr> styles;
  styles.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    styles.push_back(CreateTExtClass(nullptr, nullptr, nullptr, nullptr));
  }
  return styles;
}
