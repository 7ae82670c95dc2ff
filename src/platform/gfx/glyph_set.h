#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gfx/page_set.h"

namespace gfx {

/// One character of a font: its picture on the pages (none for blanks), where the picture
/// sits relative to the pen at the text's top line, and how far the pen moves on.
struct TGlyph {
  bool hasPicture = false;
  TPagePlace place;
  /// The picture's coverage, row by row at the place's size, kept so that the picture can go
  /// onto the pages again without making the glyph anew.
  std::vector<unsigned char> coverage;
  int offsetX = 0, offsetY = 0;
  int advance = 0;
};

/// The characters of one font at one size. Glyphs are made by the subclass when first asked
/// for, and their pictures go onto the shared pages; a font loads its common characters at
/// once, so drawing text seldom changes the pages.
class TGlyphSet {
 public:
  TGlyphSet();
  TGlyphSet(const TGlyphSet&) = delete;
  TGlyphSet& operator=(const TGlyphSet&) = delete;
  virtual ~TGlyphSet();
  const TGlyph& Glyph(int code);
  int Height() const { return height_; }
  /// The pictures are filtered (smooth fonts) or sharp.
  int Sampling() const { return sampling_; }
  /// The kind of page the pictures are on: mip-mapped for glyphs drawn mip-mapped.
  TPageKind PageKind() const;

 protected:
  virtual TGlyph Make(int code) = 0;
  /// Gives a glyph its picture: white pixels with the given coverage (0–255), put on the pages
  /// of the kind that the glyphs' sampling reads.
  void SetPicture(TGlyph& glyph, const unsigned char* coverage, int width, int height, int pitch);
  /// Makes the glyphs of the codes 32 to `last` at once.
  void Preload(int last = 255);

  int height_ = 0;
  int sampling_ = 1;

 private:
  friend void ForgetGlyphPictures();
  friend void PreloadGlyphs();

  /// Puts the glyph's picture on the pages from its coverage.
  void Put(TGlyph& glyph) const;

  std::unordered_map<int, TGlyph> glyphs_;
  /// The last of the codes made at once.
  int preloaded_ = 31;
};

/// Gives the pictures of every glyph of every font back to the pages; each goes on again when
/// next asked for.
void ForgetGlyphPictures();
/// Puts the pictures of the common characters of every font on the pages again at once, as
/// each font put them when it was made.
void PreloadGlyphs();

/// The font that needs no file: a fixed 6 × 10 cell, upper and lower case, digits and
/// punctuation of ASCII; other characters show as a box.
std::unique_ptr<TGlyphSet> MakeBuiltinGlyphs();

}  // namespace gfx
