#include "platform/gfx/page_set.h"

#include <malloc.h>

#include <algorithm>

namespace gfx {
namespace {

constexpr int kWhiteBlock = 8;
constexpr int kOwnMappingBytes = 256 * 1024;
bool pagesGone = false;

int AlignUp(int value) {
  return (value + 3) & ~3;
}

/// A picture's pixel (0xAARRGGBB, straight alpha) as a texel: each channel times alpha / 255,
/// rounded down, in memory order red, green, blue, alpha, as the pages are uploaded. For every
/// product v of two bytes, v / 255 is exactly (v + (v >> 8) + 1) >> 8, and that sum stays
/// below 2^16, so red and blue are worked out side by side in the halves of one word, and the
/// loop over a row needs no branch.
std::uint32_t Texel(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  std::uint32_t rb = (argb & 0x00ff00ffu) * a;
  std::uint32_t g = ((argb >> 8) & 0xffu) * a;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
  g = (g + (g >> 8) + 1) >> 8;
  return (rb >> 16) | (g << 8) | ((rb & 0xffu) << 16) | (a << 24);
}

/// Where a level starts among the levels of a block of that size laid one after the other.
std::size_t LevelOffset(int width, int height, int level) {
  std::size_t offset = 0;
  for (int l = 0; l < level; ++l) {
    offset += static_cast<std::size_t>(width >> l) * static_cast<std::size_t>(height >> l);
  }
  return offset;
}

/// One level of a block: where its top-left texel is and how far apart its rows are.
struct TLevelView {
  std::uint32_t* first = nullptr;
  int stride = 0;
};

/// The rounded mean of four texels, each channel on its own: the channels are spread into
/// 16-bit lanes of one word, so the four sums and their rounding are one addition each.
std::uint32_t Mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  const auto spread = [](std::uint32_t texel) {
    return (static_cast<std::uint64_t>(texel) & 0x00ff00ffu) |
           ((static_cast<std::uint64_t>(texel) & 0xff00ff00u) << 24);
  };
  const std::uint64_t sum = spread(a) + spread(b) + spread(c) + spread(d) + 0x0002000200020002u;
  const std::uint64_t mean = (sum >> 2) & 0x00ff00ff00ff00ffu;
  return static_cast<std::uint32_t>(mean | (mean >> 24));
}

/// Makes the smaller levels of a block (of level-0 size width × height, 4-aligned) from its
/// level 0: each texel the rounded mean of the four above it.
void MakeLevels(const TLevelView (&views)[kPageLevels], int levels, int width, int height) {
  for (int level = 1; level < levels; ++level) {
    const TLevelView& from = views[level - 1];
    const TLevelView& to = views[level];
    const int lw = width >> level, lh = height >> level;
    for (int j = 0; j < lh; ++j) {
      const std::uint32_t* upper = from.first + static_cast<std::ptrdiff_t>(j) * 2 * from.stride;
      const std::uint32_t* lower = upper + from.stride;
      std::uint32_t* out = to.first + static_cast<std::ptrdiff_t>(j) * to.stride;
      for (std::ptrdiff_t i = 0; i < lw; ++i) {
        out[i] = Mean(upper[2 * i], upper[2 * i + 1], lower[2 * i], lower[2 * i + 1]);
      }
    }
  }
}

/// The texels of every level of a whole page of that kind.
std::size_t PageTexels(TPageKind kind) {
  return LevelOffset(kPageSize, kPageSize, PageLevels(kind));
}

/// A page held in memory whole. One allocation for all levels: large enough that the
/// allocator maps it on its own and gives it back whole when the page is released.
TPageSet::TPage NewPage(TPageKind kind) {
  TPageSet::TPage page;
  page.texels.assign(PageTexels(kind), 0);
  return page;
}

}  // namespace

TPageSet::TPageSet() {
  // Pictures pass through large buffers that live a short while (decoded files, blocks
  // waiting for their upload, pages read back). Each gets a mapping of its own, so that its
  // memory goes back to the system when it is freed; left to itself the allocator raises
  // that limit after the first large free and keeps such buffers in the heap, where small
  // allocations made meanwhile pin them.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  // The white block, which untextured shapes sample, lies on the first flat page.
  auto& flat = Of(TPageKind::Flat);
  flat.push_back(NewPage(TPageKind::Flat));
  TPage& page = flat[0];
  page.shelves.push_back({0, kWhiteBlock, 1, {{kWhiteBlock, kPageSize - kWhiteBlock}}});
  page.usedHeight = kWhiteBlock;
  for (int y = 0; y < kWhiteBlock; ++y) {
    for (int x = 0; x < kWhiteBlock; ++x) page.Level(0)[y * kPageSize + x] = 0xffffffffu;
  }
  const TLevelView views[kPageLevels] = {{page.Level(0), kPageSize}};
  MakeLevels(views, PageLevels(TPageKind::Flat), kWhiteBlock, kWhiteBlock);
}

TPageSet::~TPageSet() = default;

std::uint32_t* TPageSet::TBlock::Level(int level) {
  return texels.data() + LevelOffset(area.width, area.height, level);
}

const std::uint32_t* TPageSet::TBlock::Level(int level) const {
  return texels.data() + LevelOffset(area.width, area.height, level);
}

std::uint32_t* TPageSet::TPage::Level(int level) {
  return texels.data() + LevelOffset(kPageSize, kPageSize, level);
}

const std::uint32_t* TPageSet::TPage::Level(int level) const {
  return texels.data() + LevelOffset(kPageSize, kPageSize, level);
}

TPageSet::TBlock* TPageSet::Hold(TPageKind kind, int layer) {
  TPage& page = Of(kind)[layer];
  page.pending.clear();
  if (page.usedHeight == 0) return nullptr;
  // The shelves' heights are multiples of 4, so the rows in use make a block of their own.
  auto& block = page.pending.emplace_back();
  block.area = {0, 0, kPageSize, page.usedHeight};
  block.texels.resize(LevelOffset(kPageSize, page.usedHeight, PageLevels(kind)));
  return &block;
}

void TPageSet::Release(TPageKind kind, int layer) {
  TPage& page = Of(kind)[layer];
  std::vector<std::uint32_t>().swap(page.texels);
}

bool PagesAlive() {
  return !pagesGone;
}

bool TPageSet::Allocate(TPageKind kind, int width, int height, int& layer, int& x, int& y) {
  const int blockWidth = AlignUp(width + 2 * kPagePadding);
  const int blockHeight = AlignUp(height + 2 * kPagePadding);
  if (blockWidth > kPageSize || blockHeight > kPageSize) return false;
  auto& pages = Of(kind);
  for (int p = 0;; ++p) {
    if (p == PageCount(kind)) {
      // While a back end has the pages (the first flat page, which is never dropped, tells),
      // a new one starts there too, empty, unless new pages are to be held: what is written
      // onto it waits as blocks, and no copy of the whole page is made in memory.
      pages.push_back(Of(TPageKind::Flat)[0].Held() || newPagesHeld_ ? NewPage(kind) : TPage{});
    }
    TPage& page = pages[p];
    for (auto& shelf : page.shelves) {
      // A shelf takes pictures of about its height, an empty one also those down to half of
      // it, so that small pictures do not take over the rows that large ones left.
      const int lowest = shelf.live > 0 ? shelf.height * 2 / 3 - 8 : shelf.height / 2;
      const bool fits = shelf.height >= blockHeight && blockHeight >= lowest;
      if (!fits) continue;
      for (auto& run : shelf.free) {
        if (run.second < blockWidth) continue;
        x = run.first + kPagePadding;
        y = shelf.y + kPagePadding;
        run.first += blockWidth;
        run.second -= blockWidth;
        if (run.second == 0) {
          shelf.free.erase(std::find(shelf.free.begin(), shelf.free.end(), run));
        }
        ++shelf.live;
        layer = p;
        return true;
      }
    }
    if (page.usedHeight + blockHeight <= kPageSize) {
      auto& shelf = page.shelves.emplace_back();
      shelf.y = page.usedHeight;
      shelf.height = blockHeight;
      shelf.live = 1;
      if (blockWidth < kPageSize) shelf.free.emplace_back(blockWidth, kPageSize - blockWidth);
      x = kPagePadding;
      y = page.usedHeight + kPagePadding;
      page.usedHeight += blockHeight;
      layer = p;
      return true;
    }
  }
}

void TPageSet::Free(const TTile& tile) {
  TPage& page = Of(tile.kind)[tile.layer];
  const int blockX = tile.u - kPagePadding;
  const int blockY = tile.v - kPagePadding;
  const int blockWidth = AlignUp(std::max(tile.width, 1) + 2 * kPagePadding);
  for (std::size_t s = 0; s < page.shelves.size(); ++s) {
    auto& shelf = page.shelves[s];
    if (shelf.y != blockY) continue;
    shelf.free.emplace_back(blockX, blockWidth);
    std::sort(shelf.free.begin(), shelf.free.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& run : shelf.free) {
      if (!merged.empty() && merged.back().first + merged.back().second == run.first) {
        merged.back().second += run.second;
      } else {
        merged.push_back(run);
      }
    }
    shelf.free = std::move(merged);
    --shelf.live;
    while (!page.shelves.empty() && page.shelves.back().live == 0) {
      page.usedHeight = page.shelves.back().y;
      page.shelves.pop_back();
    }
    return;
  }
}

TPagePlace TPageSet::Add(const TPixmap& pixels, TPageKind kind) {
  TPagePlace place = Reserve(pixels.Width(), pixels.Height(), kind);
  Write(place, pixels);
  return place;
}

TPagePlace TPageSet::Reserve(int width, int height, TPageKind kind) {
  TPagePlace place;
  place.width = width;
  place.height = height;
  const int limit = kPageSize - 2 * kPagePadding;
  const bool whole = place.width <= limit && place.height <= limit;
  const int step = whole ? std::max(limit, 1) : kMaxTile;
  for (int ty = 0; ty < std::max(place.height, 1); ty += step) {
    for (int tx = 0; tx < std::max(place.width, 1); tx += step) {
      TTile tile;
      tile.kind = kind;
      tile.x = tx;
      tile.y = ty;
      tile.width = std::min(step, place.width - tx);
      tile.height = std::min(step, place.height - ty);
      tile.reachLeft = tx > 0 ? kPagePadding : 0;
      tile.reachTop = ty > 0 ? kPagePadding : 0;
      tile.reachRight = tx + tile.width < place.width ? kPagePadding : 0;
      tile.reachBottom = ty + tile.height < place.height ? kPagePadding : 0;
      if (!Allocate(kind, std::max(tile.width, 1), std::max(tile.height, 1), tile.layer, tile.u,
                    tile.v)) {
        continue;
      }
      place.tiles.push_back(tile);
    }
  }
  return place;
}

void TPageSet::Write(const TPagePlace& place, const TPixmap& pixels,
                     std::optional<std::uint32_t> mask) {
  for (const auto& tile : place.tiles) WriteTile(tile, pixels, mask);
}

void TPageSet::WriteTile(const TTile& tile, const TPixmap& pixels,
                         std::optional<std::uint32_t> mask) {
  TPage& page = Of(tile.kind)[tile.layer];
  const int levels = PageLevels(tile.kind);
  const int blockX = tile.u - kPagePadding;
  const int blockY = tile.v - kPagePadding;
  const int blockWidth = AlignUp(std::max(tile.width, 1) + 2 * kPagePadding);
  const int blockHeight = AlignUp(std::max(tile.height, 1) + 2 * kPagePadding);
  TLevelView views[kPageLevels];
  if (page.Held()) {
    for (int level = 0; level < levels; ++level) {
      const int stride = kPageSize >> level;
      views[level] = {page.Level(level) + static_cast<std::ptrdiff_t>(blockY >> level) * stride +
                          (blockX >> level),
                      stride};
    }
  } else {
    auto& block = page.pending.emplace_back();
    block.area = {blockX, blockY, blockWidth, blockHeight};
    block.texels.resize(LevelOffset(blockWidth, blockHeight, levels));
    for (int level = 0; level < levels; ++level) {
      views[level] = {block.texels.data() + LevelOffset(blockWidth, blockHeight, level),
                      blockWidth >> level};
    }
  }
  const int lastX = pixels.Width() - 1;
  const int lastY = pixels.Height() - 1;
  const bool empty = lastX < 0 || lastY < 0;
  const std::uint32_t* source = pixels.Pixels().data();
  // No pixel's low 24 bits are all ones and more: without a mask nothing matches.
  const std::uint32_t masked = mask ? *mask : 0xffffffffu;
  const auto texel = [masked](std::uint32_t argb) {
    return (argb & 0xffffffu) == masked ? 0u : Texel(argb);
  };
  // Each texel is the picture's pixel nearest to it: the edge pixels repeat into the padding.
  // Block column bx shows picture column firstX + bx; those left of `inside` and from
  // `outside` on lie past the picture's edges.
  const int firstX = tile.x - kPagePadding;
  const int inside = std::clamp(-firstX, 0, blockWidth);
  const int outside = std::clamp(lastX + 1 - firstX, inside, blockWidth);
  for (int by = 0; by < blockHeight; ++by) {
    std::uint32_t* row = views[0].first + static_cast<std::ptrdiff_t>(by) * views[0].stride;
    if (empty) {
      std::fill(row, row + blockWidth, 0u);
      continue;
    }
    const int sy = std::clamp(tile.y + by - kPagePadding, 0, lastY);
    const std::uint32_t* line = source + static_cast<std::size_t>(sy) * pixels.Width();
    std::fill(row, row + inside, texel(line[0]));
    for (int bx = inside; bx < outside; ++bx) row[bx] = texel(line[firstX + bx]);
    std::fill(row + outside, row + blockWidth, texel(line[lastX]));
  }
  MakeLevels(views, levels, blockWidth, blockHeight);
}

void TPageSet::Remove(const TPagePlace& place) {
  removed_.insert(removed_.end(), place.tiles.begin(), place.tiles.end());
}

void TPageSet::ReleaseRemoved() {
  if (removed_.empty()) return;
  for (const auto& tile : removed_) Free(tile);
  removed_.clear();
  // The first flat page keeps the white block, so it is never empty.
  for (auto& pages : pages_) {
    while (!pages.empty() && pages.back().shelves.empty()) pages.pop_back();
  }
}

TPageSet& Pages() {
  struct TProgramPages {
    TPageSet pages;
    ~TProgramPages() { pagesGone = true; }
  };
  static TProgramPages program;
  return program.pages;
}

}  // namespace gfx
