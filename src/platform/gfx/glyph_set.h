#pragma once

#include <memory>
#include <unordered_map>

#include "platform/gfx/page_set.h"

namespace gfx {

/// One character of a font: its picture on the pages (none for blanks), where the picture
/// sits relative to the pen at the text's top line, and how far the pen moves on.
struct TGlyph {
  bool hasPicture = false;
  TPagePlace place;
  int offsetX = 0, offsetY = 0;
  int advance = 0;
};

/// The characters of one font at one size. Glyphs are made by the subclass when first asked
/// for, and their pictures go onto the shared pages; a font loads its common characters at
/// once, so drawing text seldom changes the pages.
class TGlyphSet {
 public:
  virtual ~TGlyphSet();
  const TGlyph& Glyph(int code);
  int Height() const { return height_; }
  /// The pictures are filtered (smooth fonts) or sharp.
  int Sampling() const { return sampling_; }

 protected:
  virtual TGlyph Make(int code) = 0;
  /// Puts a glyph picture of white pixels with the given coverage (0–255) on the pages, of the
  /// kind that the glyphs' sampling reads.
  TPagePlace Place(const unsigned char* coverage, int width, int height, int pitch);
  /// Makes the glyphs of the codes 32 to `last` at once.
  void Preload(int last = 255);

  int height_ = 0;
  int sampling_ = 1;

 private:
  std::unordered_map<int, TGlyph> glyphs_;
};

/// The font that needs no file: a fixed 6 × 10 cell, upper and lower case, digits and
/// punctuation of ASCII; other characters show as a box.
std::unique_ptr<TGlyphSet> MakeBuiltinGlyphs();

}  // namespace gfx
