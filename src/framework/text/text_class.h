#pragma once

#include <memory>
#include <vector>

#include "framework/values/dim.h"
#include "framework/values/rgb.h"
#include "platform/core/list.h"
#include "platform/graphics/font.h"

/// A text style: an image font (none stands for the built-in font), a body colour whose alpha
/// scales the body, and an optional outline colour and drop shadow (the shadow's x and y are
/// its offset, its w its alpha factor). A style without a body colour draws no body. Drawing
/// layers shadow, outline and body back to front and gives the caller back its colour and
/// alpha; the style's font stays current.
class TTextClass : public TObject {
 public:
  TImageFontPtr Font;
  TRGBPtr Color = CreateRGB(255, 255, 255, 1, 1);
  TRGBPtr Outline;
  TDimPtr Shadow;

  /// The drawing colour and alpha saved by `PushData`.
  static int CurrR;
  static int CurrG;
  static int CurrB;
  static float CurrA;

  /// A style with the same font and its own copies of the colours and the shadow.
  std::shared_ptr<TTextClass> Copy() const;
  void DrawTextXY(const String& text, float x, float y) const;
  static void PushData();
  static void PopData();
};

using TTextClassPtr = std::shared_ptr<TTextClass>;

/// The current style and a list that nothing fills; both are made at start-up.
namespace ClassManager {
extern std::shared_ptr<TList<TObject>> Classes;
extern TTextClassPtr CurrClass;
}  // namespace ClassManager

/// Makes the style current; the null object makes text draw plainly.
void SetTextClass(const TTextClassPtr& style);
void DrawTextClass(const String& text, float x, float y);
/// The text's width in the current style's font, which becomes the current font.
int TextClassWidth(const String& text);
int TextClassHeight(const String& text);
/// A style holding exactly these four; a null colour stays null. (The capital E is the
/// name's own.)
TTextClassPtr CreateTExtClass(const TImageFontPtr& font, const TRGBPtr& color,
                              const TRGBPtr& outline, const TDimPtr& shadow);
/// Styles with no font, colour, outline or shadow, for their owner to fill.
std::vector<TTextClassPtr> CreateTextClassArray(int count);
