#pragma once

#include <memory>

#include "platform/core/string.h"

namespace gfx {
class TGlyphSet;
}

/// Font styles of the loader: smooth fonts are anti-aliased and their glyph pictures
/// filtered and mip-mapped; the others are drawn with hard pixels.
inline constexpr int kSmoothFont = 1;

/// An image font: the glyphs of one TrueType file at one pixel size, rasterised into the
/// shared texture pages when they are first needed, so text draws in the same batches as the
/// pictures. A text's width is the sum of its characters' advances, unscaled, in whole pixels;
/// the font's height is the same for every text. At scale 1 and no rotation glyphs land on
/// whole pixels, so text is crisp. Fonts can be loaded before any window exists.
class TImageFont {
 public:
  explicit TImageFont(std::unique_ptr<gfx::TGlyphSet> glyphs);
  ~TImageFont();
  gfx::TGlyphSet& Glyphs() { return *glyphs_; }
  int Height() const;

 private:
  std::unique_ptr<gfx::TGlyphSet> glyphs_;
};

using TImageFontPtr = std::shared_ptr<TImageFont>;

/// None when the file cannot be read as a font.
TImageFontPtr LoadImageFont(const String& path, int size, int style = kSmoothFont);
/// Selects a font for text; none selects the built-in font, which needs no file.
void SetImageFont(const TImageFontPtr& font);
/// The current font (none while the built-in font is current).
TImageFontPtr GetImageFont();

/// Draws text with its top-left at (x, y), in the current font and drawing state.
void DrawText(const String& text, float x, float y);
int TextWidth(const String& text);
int TextHeight(const String& text);
