/*
 * Turns text into textured quads, with each character's picture cached on the shared texture
 * pages. A glyph set makes a character at its first use, keeps its coverage bytes and puts a white
 * picture with that coverage as alpha on the pages. Because the bytes stay, the pictures can be
 * dropped when the pages are repacked and put back later without rasterising again. Measuring and
 * drawing go through the same current glyph set, either the selected font's or the built-in one,
 * so widths agree with what is drawn. The FreeType library must start before a font file can be
 * opened.
 */
#include "platform/graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/glyph_set.h"
#include "platform/gfx/renderer.h"
#include "platform/system/files.h"

namespace gfx {
namespace {

/// Every glyph set alive; only the main thread makes, draws and frees them.
std::vector<TGlyphSet*>& AllGlyphSets() {
  // Allocated and not freed, so a set destroyed at program end, such as the current font's, can
  // still take itself off the list.
  static auto* sets = new std::vector<TGlyphSet*>();
  return *sets;
}

}  // namespace

TGlyphSet::TGlyphSet() {
  AllGlyphSets().push_back(this);
}

TGlyphSet::~TGlyphSet() {
  auto& sets = AllGlyphSets();
  sets.erase(std::find(sets.begin(), sets.end(), this));
  // At program end the pages may go before the last fonts; there is then no place to give back.
  if (!PagesAlive()) return;
  for (auto& entry : glyphs_) {
    if (entry.second.hasPicture) Pages().Remove(entry.second.place);
  }
}

// Gives the places back but keeps coverage, size and hasPicture. Empty tiles together with
// hasPicture mark a glyph that the next Glyph call puts on the pages again.
void ForgetGlyphPictures() {
  for (TGlyphSet* set : AllGlyphSets()) {
    for (auto& entry : set->glyphs_) {
      if (!entry.second.hasPicture) continue;
      Pages().Remove(entry.second.place);
      entry.second.place.tiles.clear();
    }
  }
}

void PreloadGlyphs() {
  // The range is the highest one asked for so far. Its glyphs are already made, so this just puts
  // their pictures back.
  for (TGlyphSet* set : AllGlyphSets()) set->Preload(set->preloaded_);
}

const TGlyph& TGlyphSet::Glyph(int code) {
  auto found = glyphs_.find(code);
  // A character without a picture is cached too, so a failed load is not tried again at each draw.
  if (found == glyphs_.end()) found = glyphs_.emplace(code, Make(code)).first;
  TGlyph& glyph = found->second;
  if (glyph.hasPicture && glyph.place.tiles.empty()) Put(glyph);
  return glyph;
}

// Copies the coverage row by row into a tight buffer, since source rows may be padded: at width 5
// and pitch 8, row 2 is read from byte 16 and stored at byte 10. The size must be in the place
// before Put, which reads it from there.
void TGlyphSet::SetPicture(TGlyph& glyph, const unsigned char* coverage, int width, int height,
                           int pitch) {
  glyph.coverage.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(coverage + static_cast<std::ptrdiff_t>(y) * pitch, width,
                glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  glyph.place.width = width;
  glyph.place.height = height;
  glyph.hasPicture = true;
  Put(glyph);
}

void TGlyphSet::Put(TGlyph& glyph) const {
  TPixmap pixels(glyph.place.width, glyph.place.height);
  // White with the coverage as alpha: coverage 0x80 becomes 0x80ffffff.
  std::transform(glyph.coverage.begin(), glyph.coverage.end(), pixels.Pixels().begin(),
                 [](unsigned char alpha) { return std::uint32_t{alpha} << 24 | 0xffffffu; });
  glyph.place = Pages().Add(pixels, PageKind());
}

// Read whenever a picture is put on a page, so sampling_ must be set before the first glyph is
// made.
TPageKind TGlyphSet::PageKind() const {
  return sampling_ == 2 ? TPageKind::Mipmapped : TPageKind::Flat;
}

// Starts at the space; a last code below 32 makes nothing. The remembered range grows but never
// shrinks.
void TGlyphSet::Preload(int last) {
  preloaded_ = std::max(preloaded_, last);
  for (int code = 32; code <= last; ++code) Glyph(code);
}

namespace {

FT_Library FreeType() {
  // Runs once. A failed start is remembered as null, and LoadImageFont then returns none for each
  // file.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return library;
}

/// A TrueType font at one pixel size. The file's bytes stay with the face for its lifetime.
class TFreeTypeGlyphs : public TGlyphSet {
 public:
  // Needs a face whose pixel size is set already. Preload comes last because it calls Make, which
  // uses ascent_, and Put, which uses sampling_. It cannot move to the base constructor, where
  // this class's Make is not reachable yet.
  TFreeTypeGlyphs(std::string bytes, FT_Face face, bool smooth)
      : bytes_(std::move(bytes)), face_(face), smooth_(smooth) {
    sampling_ = smooth ? 2 : 0;
    const auto& metrics = face_->size->metrics;
    ascent_ = static_cast<int>(std::lround(metrics.ascender / 64.0));
    // FreeType counts in 64ths of a pixel and the descender is normally negative: 960 and -256
    // give an ascent of 15 and a height of 19.
    height_ = static_cast<int>(std::lround((metrics.ascender - metrics.descender) / 64.0));
    Preload();
  }
  // The face reads from bytes_, which is destroyed after this body has run.
  ~TFreeTypeGlyphs() override { FT_Done_Face(face_); }

 protected:
  TGlyph Make(int code) override {
    TGlyph glyph;
    const FT_Int32 load = FT_LOAD_RENDER | (smooth_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Char(face_, static_cast<FT_ULong>(code), load) != 0) return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    glyph.advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    glyph.offsetX = slot->bitmap_left;
    // bitmap_top counts upwards from the baseline; this turns it into a distance down from the
    // text's top. With an ascent of 15 and a top of 11, the picture starts at row 4.
    glyph.offsetY = ascent_ - slot->bitmap_top;
    const FT_Bitmap& bitmap = slot->bitmap;
    // A space ends here: it has an advance but nothing to draw.
    if (bitmap.width == 0 || bitmap.rows == 0) return glyph;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      for (int x = 0; x < width; ++x) {
        // Mono rows hold eight pixels a byte, the leftmost in the highest bit: x = 10 reads byte 1
        // shifted right by 5. A set bit becomes 255, so both modes yield the same kind of
        // coverage.
        coverage[static_cast<std::size_t>(y) * width + x] =
            bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255
                                                    : row[x];
      }
    }
    SetPicture(glyph, coverage.data(), width, height, width);
    return glyph;
  }

 private:
  std::string bytes_;
  FT_Face face_;
  bool smooth_;
  int ascent_ = 0;
};

TImageFontPtr& CurrentFont() {
  static TImageFontPtr font;
  return font;
}

TGlyphSet& Builtin() {
  // Built when first needed, so a program that selects a font before any text is measured or drawn
  // does without it.
  static std::unique_ptr<TGlyphSet> glyphs = MakeBuiltinGlyphs();
  return *glyphs;
}

TGlyphSet& CurrentGlyphs() {
  const auto& font = CurrentFont();
  return font ? font->Glyphs() : Builtin();
}

/// The characters of the text; a surrogate pair is one character.
template <typename Visit>
void ForEachCode(const String& text, Visit visit) {
  const auto& units = text.Units();
  for (std::size_t i = 0; i < units.size(); ++i) {
    int code = units[i];
    if (code >= 0xd800 && code < 0xdc00 && i + 1 < units.size() && units[i + 1] >= 0xdc00 &&
        units[i + 1] < 0xe000) {
      // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A
      // half without its partner is visited as a code of its own.
      code = 0x10000 + ((code - 0xd800) << 10) + (units[i + 1] - 0xdc00);
      ++i;
    }
    visit(code);
  }
}

}  // namespace
}  // namespace gfx

TImageFont::TImageFont(std::unique_ptr<gfx::TGlyphSet> glyphs) : glyphs_(std::move(glyphs)) {}
// Defined here because the header only declares TGlyphSet, and unique_ptr needs the whole type to
// delete it.
TImageFont::~TImageFont() = default;

int TImageFont::Height() const {
  return glyphs_->Height();
}

TImageFontPtr LoadImageFont(const String& path, int size, int style) {
  if (size <= 0 || FileType(path) != FileKind::File || !gfx::FreeType()) return nullptr;
  std::ifstream in(ResolvePath(path).ToUtf8(), std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) return nullptr;
  FT_Face face = nullptr;
  // FreeType does not copy the buffer, so the bytes must outlive the face. Index 0 takes the first
  // face in the file.
  if (FT_New_Memory_Face(gfx::FreeType(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                         static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
    return nullptr;
  }
  // A width of 0 means the same as the height.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::make_shared<TImageFont>(
      std::make_unique<gfx::TFreeTypeGlyphs>(std::move(bytes), face, (style & kSmoothFont) != 0));
}

void SetImageFont(const TImageFontPtr& font) {
  // The shared pointer keeps the selected font alive even when the caller lets go of it.
  gfx::CurrentFont() = font;
}

TImageFontPtr GetImageFont() {
  return gfx::CurrentFont();
}

// Records the whole text as one call, then adds a quad per visible glyph if the back end wants
// quads. Without an open mode nothing is recorded or drawn.
void DrawText(const String& text, float x, float y) {
  auto& renderer = gfx::Renderer();
  if (!renderer.open) return;
  TDrawCall call;
  call.kind = TDrawCall::Kind::Text;
  call.x = x;
  call.y = y;
  call.width = static_cast<float>(TextWidth(text));
  call.height = static_cast<float>(TextHeight(text));
  call.text = text;
  call.state = renderer.state;
  call.originX = renderer.originX;
  call.originY = renderer.originY;
  renderer.Backend().Record(call);
  if (!renderer.Backend().WantsQuads()) return;
  auto& glyphs = gfx::CurrentGlyphs();
  const float hx = renderer.state.handleX, hy = renderer.state.handleY;
  int pen = 0;
  gfx::ForEachCode(text, [&](int code) {
    const auto& glyph = glyphs.Glyph(code);
    if (glyph.hasPicture && !glyph.place.tiles.empty()) {
      const auto& tile = glyph.place.tiles.front();
      const auto left = static_cast<float>(pen + glyph.offsetX);
      const auto top = static_cast<float>(glyph.offsetY);
      const auto w = static_cast<float>(tile.width), h = static_cast<float>(tile.height);
      // Corners run clockwise from the top left: the position within the text, then the position
      // within the tile.
      const gfx::TCorner corners[4] = {{left, top, 0, 0},
                                       {left + w, top, w, 0},
                                       {left + w, top + h, w, h},
                                       {left, top + h, 0, h}};
      renderer.AddQuad(corners, x, y, hx, hy, tile, glyphs.Sampling(), true);
    }
    // Glyphs without a picture move the pen as well, which keeps the result in step with
    // TextWidth.
    pen += glyph.advance;
  });
}

// Measuring makes glyphs that are not cached yet, so it can put pictures on the pages.
int TextWidth(const String& text) {
  auto& glyphs = gfx::CurrentGlyphs();
  int width = 0;
  gfx::ForEachCode(text, [&](int code) { width += glyphs.Glyph(code).advance; });
  return width;
}

int TextHeight(const String&) {
  return gfx::CurrentGlyphs().Height();
}
