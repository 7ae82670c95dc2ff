#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/draw_backend.h"
#include "platform/graphics/pixmap.h"

namespace gfx {

inline constexpr int kPageSize = 2048;
/// Mip levels kept for every page: the full size and two halvings.
inline constexpr int kPageLevels = 3;
/// Border of repeated edge pixels around each picture on a page, so that smoothing and the
/// two smaller levels never reach a neighbour. A multiple of 4 keeps blocks aligned on every
/// level.
inline constexpr int kPagePadding = 4;
/// The largest piece of a picture that goes on a page whole; larger pictures are cut into
/// tiles whose padding holds the real neighbouring pixels, so the cuts do not show.
inline constexpr int kMaxTile = 1024;

/// One piece of a picture on a page: which part of the picture it holds and where on the page.
struct TTile {
  int layer = 0;
  /// Page texel of the piece's top-left pixel.
  int u = 0, v = 0;
  /// The part of the picture (in picture pixels).
  int x = 0, y = 0, width = 0, height = 0;
  /// How far the piece may be sampled beyond each edge: 0 at the picture's own edges (they
  /// clamp), the padding towards a neighbouring tile.
  int reachLeft = 0, reachTop = 0, reachRight = 0, reachBottom = 0;
};

/// Where one frame of a picture lies on the pages.
struct TPagePlace {
  int width = 0, height = 0;
  std::vector<TTile> tiles;
};

/// The shared texture pages: square pictures of premultiplied RGBA in memory, with their two
/// smaller levels, onto which every image and glyph is packed in rows ("shelves"). The pages
/// are the one copy of every picture's pixels; a back end uploads what changed, and all of
/// it again when a new window opens. Freed places are reused.
class TPageSet {
 public:
  struct TPage {
    std::vector<std::uint32_t> levels[kPageLevels];
    /// The changed block, in level-0 texels, not yet uploaded (empty when width is 0).
    TPixelRect dirty;
    struct TShelf {
      int y = 0, height = 0, live = 0;
      /// Free runs along the shelf: (x, width), in order.
      std::vector<std::pair<int, int>> free;
    };
    std::vector<TShelf> shelves;
    int usedHeight = 0;
  };

  TPageSet();
  ~TPageSet();
  /// Puts a picture (straight alpha) on the pages.
  TPagePlace Add(const TPixmap& pixels);
  /// Makes room for a picture of that size without writing it: its pixels are undefined
  /// until Write.
  TPagePlace Reserve(int width, int height);
  /// Rewrites the pixels of a place made by Add from a picture of the same size.
  void Write(const TPagePlace& place, const TPixmap& pixels);
  /// Gives the place back once the batch being collected has been drawn, since it may still
  /// hold quads that sample it.
  void Remove(const TPagePlace& place);
  /// Frees the places removed since the last call.
  void ReleaseRemoved();

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TPage& Page(int layer) { return pages_[layer]; }
  const TPage& Page(int layer) const { return pages_[layer]; }

 private:
  bool Allocate(int width, int height, int& layer, int& x, int& y);
  void Free(int layer, int x, int y, int width, int height);
  void WriteTile(const TTile& tile, const TPixmap& pixels);
  void UpdateLevels(TPage& page, int x, int y, int width, int height);

  std::vector<TPage> pages_;
  std::vector<TTile> removed_;
};

/// The one page set of the program.
TPageSet& Pages();
/// False once the page set is gone at the program's end, so that pictures destroyed later
/// have nothing to give back.
bool PagesAlive();

}  // namespace gfx
