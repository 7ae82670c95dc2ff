#pragma once

#include <memory>
#include <vector>

#include "framework/text/text_class.h"
#include "platform/graphics/font.h"

/// A "formatted" text: broken once into lines that fit a pixel width in a font, ready to be drawn
/// line under line in a box of that width. Words split at single spaces; a word wider than the
/// width stands alone on its line and is never broken.
class TFormatedText : public TObject {
 public:
  std::vector<String> texts;
  TImageFontPtr font;
  int lines = 0;
  /// From one line's top to the next: the font's height plus the extra spacing.
  int OneHeight = 0;
  /// The width the text was broken to.
  int Width = 0;
  int Height = 0;
  int pomY = 0;  // "helper y": the top of the last outlined draw

  /// Alignment 0 left, 1 centred, 2 right, in the style (which stays current).
  void DrawWithTextClass(int x, int y, const TTextClassPtr& style, int alignment);
  void Draw(int x, int y, int centred);
  /// A black outline under a body of the given colour, left-aligned.
  void DrawOutLined(int x, int y, int red, int green, int blue);
  int CountHeight();
};

using TFormatedTextPtr = std::shared_ptr<TFormatedText>;

std::shared_ptr<TFormatedText> CreateFormatedText(const String& text, const TImageFontPtr& font,
                                                  int width, int spacing);
