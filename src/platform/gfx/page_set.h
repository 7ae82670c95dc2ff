#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graphics/draw_backend.h"
#include "platform/graphics/pixmap.h"

namespace gfx {

/// Leaves new elements of a vector unset rather than zeroed, for buffers whose every element
/// is written before it is read.
template <typename T>
struct TUnsetAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = TUnsetAllocator<U>;
  };
  TUnsetAllocator() = default;
  template <typename U>
  explicit TUnsetAllocator(const TUnsetAllocator<U>&) noexcept {}
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

/// Pages are small, so that the memory the pages take follows what is in use in fine steps.
inline constexpr int kPageSize = 512;
/// Mip levels kept for every mip-mapped page: the full size and two halvings.
inline constexpr int kPageLevels = 3;

/// The two kinds of page. Flat pages keep the full size alone, for the pictures that are never
/// drawn much smaller; mip-mapped pages keep the two halvings too. Most pictures are flat, and a
/// flat page takes a quarter less memory wherever the pages live.
enum class TPageKind : std::uint8_t { Flat, Mipmapped };
inline constexpr int kPageKinds = 2;
/// The levels a page of that kind keeps.
constexpr int PageLevels(TPageKind kind) {
  return kind == TPageKind::Mipmapped ? kPageLevels : 1;
}
/// Border of repeated edge pixels around each picture on a page, so that smoothing and the
/// two smaller levels never reach a neighbour. A multiple of 4 keeps blocks aligned on every
/// level.
inline constexpr int kPagePadding = 4;
/// The largest piece of a picture that goes on a page whole (with its padding, a page's
/// width); larger pictures are cut into tiles whose padding holds the real neighbouring
/// pixels, so the cuts do not show.
inline constexpr int kMaxTile = kPageSize - 2 * kPagePadding;

/// One piece of a picture on a page: which part of the picture it holds and where on the page.
struct TTile {
  /// The kind of page the piece is on, and the page among those of its kind.
  TPageKind kind = TPageKind::Flat;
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

/// The shared texture pages: square pictures of premultiplied RGBA, with their two smaller
/// levels on mip-mapped pages, onto which every image and glyph is packed in rows ("shelves").
/// Each kind of page has its own list of pages, numbered from 0. A page is held in
/// memory whole only until a back end has it: once uploaded, its pixels live in the back end
/// alone, and later writes onto it wait as separate blocks until the next upload. A back end
/// that loses its copy (a new window, an array of another size) reads the rows in use back
/// with Hold first.
/// Freed places are reused, the lowest page first, and pages left empty at the top are
/// dropped, so that the pages in use stay few and at the bottom.
class TPageSet {
 public:
  /// A written block not yet uploaded: its pixels and the smaller levels of its page's kind,
  /// one after the other. Blocks are 4-aligned on the page, so their smaller levels come from
  /// the block alone; every texel of every level is written.
  struct TBlock {
    TPixelRect area;
    std::vector<std::uint32_t, TUnsetAllocator<std::uint32_t>> texels;
    std::uint32_t* Level(int level);
    const std::uint32_t* Level(int level) const;
  };
  struct TPage {
    /// Every level of the whole page, one after the other, while the page is held in memory;
    /// empty once a back end has it.
    std::vector<std::uint32_t> texels;
    /// Blocks written since the page was uploaded, in the order written.
    std::vector<TBlock> pending;
    struct TShelf {
      int y = 0, height = 0, live = 0;
      /// Free runs along the shelf: (x, width), in order.
      std::vector<std::pair<int, int>> free;
    };
    std::vector<TShelf> shelves;
    int usedHeight = 0;

    bool Held() const { return !texels.empty(); }
    std::uint32_t* Level(int level);
    const std::uint32_t* Level(int level) const;
  };

  TPageSet();
  ~TPageSet();
  /// Puts a picture (straight alpha) on pages of that kind.
  TPagePlace Add(const TPixmap& pixels, TPageKind kind = TPageKind::Flat);
  /// Makes room for a picture of that size without writing it: its pixels are undefined
  /// until Write.
  TPagePlace Reserve(int width, int height, TPageKind kind = TPageKind::Flat);
  /// Rewrites the pixels of a place made by Add from a picture of the same size. With a mask
  /// colour (0xRRGGBB), the pixels of that colour are written transparent.
  void Write(const TPagePlace& place, const TPixmap& pixels,
             std::optional<std::uint32_t> mask = std::nullopt);
  /// Gives the place back once the batch being collected has been drawn, since it may still
  /// hold quads that sample it.
  void Remove(const TPagePlace& place);
  /// Frees the places removed since the last call, and drops the empty pages at the top.
  void ReleaseRemoved();

  /// Makes room to hold the rows in use of a page that a back end gives up, as one block that
  /// waits for the next upload (its pixels undefined until the caller fills every level); the
  /// page's pending blocks are dropped, the caller having them already. None for a page with
  /// no rows in use.
  TBlock* Hold(TPageKind kind, int layer);
  /// Lets go of the memory copy of a page that a back end now has.
  void Release(TPageKind kind, int layer);

  /// While set, a page added starts held whole in memory even though a back end has the pages,
  /// so that the many small pictures written onto it meanwhile go up together rather than as
  /// blocks of their own; for a moment when the pages are few.
  void SetNewPagesHeld(bool held) { newPagesHeld_ = held; }

  int PageCount(TPageKind kind) const { return static_cast<int>(Of(kind).size()); }
  /// The pages of both kinds.
  int PageCount() const { return PageCount(TPageKind::Flat) + PageCount(TPageKind::Mipmapped); }
  TPage& Page(TPageKind kind, int layer) { return Of(kind)[layer]; }
  const TPage& Page(TPageKind kind, int layer) const { return Of(kind)[layer]; }

 private:
  std::vector<TPage>& Of(TPageKind kind) { return pages_[static_cast<int>(kind)]; }
  const std::vector<TPage>& Of(TPageKind kind) const { return pages_[static_cast<int>(kind)]; }
  bool Allocate(TPageKind kind, int width, int height, int& layer, int& x, int& y);
  void Free(const TTile& tile);
  void WriteTile(const TTile& tile, const TPixmap& pixels, std::optional<std::uint32_t> mask);

  std::vector<TPage> pages_[kPageKinds];
  std::vector<TTile> removed_;
  bool newPagesHeld_ = false;
};

/// The one page set of the program.
TPageSet& Pages();
/// False once the page set is gone at the program's end, so that pictures destroyed later
/// have nothing to give back.
bool PagesAlive();

}  // namespace gfx
