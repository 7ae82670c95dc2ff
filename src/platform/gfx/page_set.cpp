#include "platform/gfx/page_set.h"

#include <algorithm>

namespace gfx {
namespace {

constexpr int kWhiteBlock = 8;
bool pagesGone = false;

int AlignUp(int value) {
  return (value + 3) & ~3;
}

std::uint32_t Premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  const std::uint32_t r = ((argb >> 16) & 0xff) * a / 255;
  const std::uint32_t g = ((argb >> 8) & 0xff) * a / 255;
  const std::uint32_t b = (argb & 0xff) * a / 255;
  // Memory order red, green, blue, alpha, as the pages are uploaded.
  return r | (g << 8) | (b << 16) | (a << 24);
}

void Union(TPixelRect& into, const TPixelRect& add) {
  if (into.width == 0) {
    into = add;
    return;
  }
  const int right = std::max(into.x + into.width, add.x + add.width);
  const int bottom = std::max(into.y + into.height, add.y + add.height);
  into.x = std::min(into.x, add.x);
  into.y = std::min(into.y, add.y);
  into.width = right - into.x;
  into.height = bottom - into.y;
}

TPageSet::TPage NewPage() {
  TPageSet::TPage page;
  for (int level = 0; level < kPageLevels; ++level) {
    const int size = kPageSize >> level;
    page.levels[level].assign(static_cast<std::size_t>(size) * size, 0);
  }
  page.dirty = {0, 0, kPageSize, kPageSize};
  return page;
}

}  // namespace

TPageSet::TPageSet() {
  pages_.push_back(NewPage());
  TPage& page = pages_[0];
  page.shelves.push_back({0, kWhiteBlock, 1, {{kWhiteBlock, kPageSize - kWhiteBlock}}});
  page.usedHeight = kWhiteBlock;
  for (int y = 0; y < kWhiteBlock; ++y) {
    for (int x = 0; x < kWhiteBlock; ++x) page.levels[0][y * kPageSize + x] = 0xffffffffu;
  }
  UpdateLevels(page, 0, 0, kWhiteBlock, kWhiteBlock);
}

TPageSet::~TPageSet() = default;

bool PagesAlive() {
  return !pagesGone;
}

bool TPageSet::Allocate(int width, int height, int& layer, int& x, int& y) {
  const int blockWidth = AlignUp(width + 2 * kPagePadding);
  const int blockHeight = AlignUp(height + 2 * kPagePadding);
  if (blockWidth > kPageSize || blockHeight > kPageSize) return false;
  for (int p = 0;; ++p) {
    if (p == PageCount()) {
      pages_.push_back(NewPage());
    }
    TPage& page = pages_[p];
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

void TPageSet::Free(int layer, int x, int y, int width, int height) {
  TPage& page = pages_[layer];
  const int blockX = x - kPagePadding;
  const int blockY = y - kPagePadding;
  const int blockWidth = AlignUp(width + 2 * kPagePadding);
  (void)height;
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

TPagePlace TPageSet::Add(const TPixmap& pixels) {
  TPagePlace place = Reserve(pixels.Width(), pixels.Height());
  Write(place, pixels);
  return place;
}

TPagePlace TPageSet::Reserve(int width, int height) {
  TPagePlace place;
  place.width = width;
  place.height = height;
  const int limit = kPageSize - 2 * kPagePadding;
  const bool whole = place.width <= limit && place.height <= limit;
  const int step = whole ? std::max(limit, 1) : kMaxTile;
  for (int ty = 0; ty < std::max(place.height, 1); ty += step) {
    for (int tx = 0; tx < std::max(place.width, 1); tx += step) {
      TTile tile;
      tile.x = tx;
      tile.y = ty;
      tile.width = std::min(step, place.width - tx);
      tile.height = std::min(step, place.height - ty);
      tile.reachLeft = tx > 0 ? kPagePadding : 0;
      tile.reachTop = ty > 0 ? kPagePadding : 0;
      tile.reachRight = tx + tile.width < place.width ? kPagePadding : 0;
      tile.reachBottom = ty + tile.height < place.height ? kPagePadding : 0;
      if (!Allocate(std::max(tile.width, 1), std::max(tile.height, 1), tile.layer, tile.u,
                    tile.v)) {
        continue;
      }
      place.tiles.push_back(tile);
    }
  }
  return place;
}

void TPageSet::Write(const TPagePlace& place, const TPixmap& pixels) {
  for (const auto& tile : place.tiles) WriteTile(tile, pixels);
}

void TPageSet::WriteTile(const TTile& tile, const TPixmap& pixels) {
  TPage& page = pages_[tile.layer];
  const int blockX = tile.u - kPagePadding;
  const int blockY = tile.v - kPagePadding;
  const int blockWidth = AlignUp(std::max(tile.width, 1) + 2 * kPagePadding);
  const int blockHeight = AlignUp(std::max(tile.height, 1) + 2 * kPagePadding);
  const int lastX = pixels.Width() - 1;
  const int lastY = pixels.Height() - 1;
  auto& texels = page.levels[0];
  const bool empty = lastX < 0 || lastY < 0;
  const std::uint32_t* source = pixels.Pixels().data();
  for (int by = 0; by < blockHeight; ++by) {
    std::uint32_t* row = &texels[static_cast<std::size_t>(blockY + by) * kPageSize + blockX];
    if (empty) {
      std::fill(row, row + blockWidth, 0u);
      continue;
    }
    const int sy = std::clamp(tile.y + by - kPagePadding, 0, lastY);
    const std::uint32_t* line = source + static_cast<std::size_t>(sy) * pixels.Width();
    // Each texel is the picture's pixel nearest to it: the edge pixels repeat into the
    // padding.
    for (int bx = 0; bx < blockWidth; ++bx) {
      const std::uint32_t argb = line[std::clamp(tile.x + bx - kPagePadding, 0, lastX)];
      row[bx] = argb >> 24 == 0xff
                    ? ((argb >> 16) & 0xff) | (argb & 0xff00) | ((argb & 0xff) << 16) | 0xff000000u
                    : Premultiplied(argb);
    }
  }
  UpdateLevels(page, blockX, blockY, blockWidth, blockHeight);
}

void TPageSet::UpdateLevels(TPage& page, int x, int y, int width, int height) {
  for (int level = 1; level < kPageLevels; ++level) {
    const int size = kPageSize >> level;
    const int upper = size * 2;
    const auto& from = page.levels[level - 1];
    auto& to = page.levels[level];
    const int lx = x >> level, ly = y >> level;
    const int lw = width >> level, lh = height >> level;
    for (int j = ly; j < ly + lh; ++j) {
      for (int i = lx; i < lx + lw; ++i) {
        std::uint32_t sum[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
          const std::uint32_t texel = from[static_cast<std::size_t>(j * 2 + k / 2) * upper +
                                           static_cast<std::size_t>(i * 2 + k % 2)];
          for (int c = 0; c < 4; ++c) sum[c] += (texel >> (8 * c)) & 0xff;
        }
        std::uint32_t out = 0;
        for (int c = 0; c < 4; ++c) out |= ((sum[c] + 2) / 4) << (8 * c);
        to[static_cast<std::size_t>(j) * size + i] = out;
      }
    }
  }
  Union(page.dirty, {x, y, width, height});
}

void TPageSet::Remove(const TPagePlace& place) {
  removed_.insert(removed_.end(), place.tiles.begin(), place.tiles.end());
}

void TPageSet::ReleaseRemoved() {
  for (const auto& tile : removed_) {
    Free(tile.layer, tile.u, tile.v, std::max(tile.width, 1), std::max(tile.height, 1));
  }
  removed_.clear();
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
