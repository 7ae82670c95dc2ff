/*
 * Exercises the packing of pictures into the square texture pages of gfx::TPageSet. A picture is
 * stored in one go with Add, or placed with Reserve and then filled with Write; both ways give a
 * place whose tiles name the page kind, the layer and the position of the picture's own pixels,
 * with the padding outside them. Several tests read texels straight out of a page and compare them
 * with values computed here, for premultiplied colour, repeated edges and smaller levels. Others
 * look only at places and page counts, to check packing, reuse of freed space and the cutting of
 * oversized pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gfx/page_set.h"

namespace {

using gfx::kPagePadding;
using gfx::kPageSize;
using gfx::TPageSet;

// Gives a picture of one colour, written as alpha, red, green, blue from the top byte down, for
// tests where its size matters more than its content.
TPixmap Filled(int width, int height, std::uint32_t argb) {
  TPixmap pixels(width, height);
  pixels.Fill(argb);
  return pixels;
}

TEST(PageSet, SmallPicturesShareAPageWithoutOverlapping) {
  TPageSet pages;
  std::vector<gfx::TPagePlace> places;
  // The widths run from 20 to 26, so the packer has to cope with uneven pieces.
  for (int i = 0; i < 100; ++i) places.push_back(pages.Add(Filled(20 + i % 7, 30, 0xff102030)));
  EXPECT_EQ(pages.PageCount(gfx::TPageKind::Flat), 1);
  for (std::size_t a = 0; a < places.size(); ++a) {
    const auto& p = places[a].tiles[0];
    for (std::size_t b = a + 1; b < places.size(); ++b) {
      const auto& q = places[b].tiles[0];
      // The padding belongs to each picture, so two pictures must be clear of each other by both
      // paddings in at least one direction. Were the padding 2, a picture 20 wide at u 2 would end
      // at 24 with its padding, and a neighbour to its right could start at 26 at the earliest.
      const bool apart = p.u + p.width + kPagePadding <= q.u - kPagePadding ||
                         q.u + q.width + kPagePadding <= p.u - kPagePadding ||
                         p.v + p.height + kPagePadding <= q.v - kPagePadding ||
                         q.v + q.height + kPagePadding <= p.v - kPagePadding;
      ASSERT_TRUE(apart) << a << " and " << b;
    }
  }
}

TEST(PageSet, EdgePixelsRepeatIntoThePaddingPremultiplied) {
  TPageSet pages;
  TPixmap pixels(2, 1);
  pixels.WritePixel(0, 0, 0x80ff0000);
  pixels.WritePixel(1, 0, 0xff0000ff);
  const auto place = pages.Add(pixels);
  const auto& tile = place.tiles[0];
  const auto* texels = pages.Page(tile.kind, tile.layer).Level(0);
  const auto at = [&](int u, int v) { return texels[static_cast<std::size_t>(v) * kPageSize + u]; };
  // Memory order red, green, blue, alpha; red at half alpha premultiplies to 128.
  EXPECT_EQ(at(tile.u, tile.v), 0x80000080u);
  EXPECT_EQ(at(tile.u - kPagePadding, tile.v - kPagePadding), 0x80000080u);
  // Towards the lower right the second pixel repeats instead. Opaque blue reads 0xffff0000 as a
  // number: alpha in the top byte, blue in the next, red in the lowest.
  EXPECT_EQ(at(tile.u + 1 + kPagePadding - 1, tile.v + kPagePadding - 1), 0xffff0000u);
}

TEST(PageSet, EveryChannelValueAtEveryAlphaIsPremultipliedRoundedDown) {
  // Column: alpha; row: the value of each channel (blue, green and red differ, so that a
  // swapped channel shows).
  TPixmap pixels(256, 256);
  for (std::uint32_t v = 0; v < 256; ++v) {
    for (std::uint32_t a = 0; a < 256; ++a) {
      pixels.WritePixel(static_cast<int>(a), static_cast<int>(v),
                        a << 24 | v << 16 | (255 - v) << 8 | (v ^ 0x5a));
    }
  }
  TPageSet pages;
  const auto place = pages.Add(pixels);
  const auto& tile = place.tiles[0];
  const auto* texels = pages.Page(tile.kind, tile.layer).Level(0);
  for (std::uint32_t v = 0; v < 256; ++v) {
    for (std::uint32_t a = 0; a < 256; ++a) {
      // Red and blue change places on the way into the page. The product is formed before the
      // division, which then drops the fraction: value 200 at alpha 100 gives 20000 / 255, stored
      // as 78. Alpha itself stays as it is.
      const std::uint32_t expected =
          a << 24 | ((v ^ 0x5a) * a / 255) << 16 | ((255 - v) * a / 255) << 8 | v * a / 255;
      const auto got = texels[static_cast<std::size_t>(tile.v + v) * kPageSize + tile.u + a];
      ASSERT_EQ(got, expected) << "value " << v << " alpha " << a;
    }
  }
}

TEST(PageSet, ALargePictureHasEveryTexelOfEveryLevelInPlace) {
  // Nearly a page, in one piece; every pixel differs from its neighbours.
  const int width = kPageSize - 24, height = kPageSize * 2 / 3;
  TPixmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.WritePixel(x, y,
                        0xff000000u | static_cast<std::uint32_t>((x * 7) & 0xff) << 16 |
                            static_cast<std::uint32_t>((y * 5) & 0xff) << 8 |
                            static_cast<std::uint32_t>((x + y) & 0xff));
    }
  }
  TPageSet pages;
  const auto place = pages.Add(pixels, gfx::TPageKind::Mipmapped);
  ASSERT_EQ(place.tiles.size(), 1u);
  const auto& tile = place.tiles[0];
  const auto& page = pages.Page(tile.kind, tile.layer);
  // The tile gives the position of the picture's first pixel; the block written to the page starts
  // one padding further left and up.
  const int left = tile.u - kPagePadding, top = tile.v - kPagePadding;
  // The padded size is rounded up to a multiple of four, so that it halves evenly for two smaller
  // levels: 1005 would become 1008, then 504 and 252.
  const int blockWidth = (width + 2 * kPagePadding + 3) & ~3;
  const int blockHeight = (height + 2 * kPagePadding + 3) & ~3;
  // Level 0: the nearest pixel, in memory order red, green, blue, alpha.
  for (int by = 0; by < blockHeight; ++by) {
    for (int bx = 0; bx < blockWidth; ++bx) {
      // The clamp picks the nearest edge pixel for the padding, and also for the columns and rows
      // added by the rounding.
      const std::uint32_t argb = pixels.ReadPixel(std::clamp(bx - kPagePadding, 0, width - 1),
                                                  std::clamp(by - kPagePadding, 0, height - 1));
      // Every pixel is opaque, so premultiplying changes nothing and only red and blue swap.
      const std::uint32_t expected =
          0xff000000u | (argb & 0xff) << 16 | (argb & 0xff00) | (argb >> 16 & 0xff);
      const auto got = page.Level(0)[static_cast<std::size_t>(top + by) * kPageSize + left + bx];
      ASSERT_EQ(got, expected) << bx << "," << by;
    }
  }
  // Each smaller level: the rounded mean of the four texels above it, channel by channel.
  for (int level = 1; level < gfx::kPageLevels; ++level) {
    const int upper = kPageSize >> (level - 1), size = kPageSize >> level;
    for (int j = 0; j < blockHeight >> level; ++j) {
      for (int i = 0; i < blockWidth >> level; ++i) {
        const int x = (left >> level) + i, y = (top >> level) + j;
        std::uint32_t expected = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          // Starting at 2 makes the division by four round to the nearest, halves upward: 10, 10,
          // 11 and 11 sum to 42, and 44 / 4 gives 11.
          std::uint32_t sum = 2;
          for (int k = 0; k < 4; ++k) {
            // k / 2 picks the row and k % 2 the column of the two by two texels above. The row
            // length is that of the larger level.
            const std::size_t at = static_cast<std::size_t>(2 * y + k / 2) * upper + 2 * x + k % 2;
            sum += page.Level(level - 1)[at] >> shift & 0xff;
          }
          expected |= (sum / 4) << shift;
        }
        ASSERT_EQ(page.Level(level)[static_cast<std::size_t>(y) * size + x], expected)
            << "level " << level << " at " << i << "," << j;
      }
    }
  }
}

TEST(PageSet, OnlyMipMappedPagesKeepTheSmallerLevels) {
  TPageSet pages;
  const auto flat = pages.Add(Filled(40, 40, 0xff204060)).tiles[0];
  const auto mipped = pages.Add(Filled(40, 40, 0xff204060), gfx::TPageKind::Mipmapped).tiles[0];
  ASSERT_EQ(flat.kind, gfx::TPageKind::Flat);
  ASSERT_EQ(mipped.kind, gfx::TPageKind::Mipmapped);
  // Each kind numbers its own pages, so both pictures are on the first page of their kind.
  EXPECT_EQ(flat.layer, 0);
  EXPECT_EQ(mipped.layer, 0);
  const std::size_t whole = static_cast<std::size_t>(kPageSize) * kPageSize;
  EXPECT_EQ(pages.Page(flat.kind, 0).texels.size(), whole);
  // Each smaller level has half the width and half the height, so two of them add a quarter and a
  // sixteenth.
  EXPECT_EQ(pages.Page(mipped.kind, 0).texels.size(), whole + whole / 4 + whole / 16);
  // A page that a back end has takes its writes as blocks, as many levels as its kind keeps.
  pages.Release(gfx::TPageKind::Flat, 0);
  pages.Release(gfx::TPageKind::Mipmapped, 0);
  pages.Write(pages.Reserve(40, 40), Filled(40, 40, 0xff204060));
  pages.Write(pages.Reserve(40, 40, gfx::TPageKind::Mipmapped), Filled(40, 40, 0xff204060));
  const auto& flatBlock = pages.Page(gfx::TPageKind::Flat, 0).pending.at(0);
  const auto& mipBlock = pages.Page(gfx::TPageKind::Mipmapped, 0).pending.at(0);
  // The area is taken from the pending block itself, so the check does not depend on how much
  // padding or rounding the block includes.
  const std::size_t area = static_cast<std::size_t>(flatBlock.area.width) * flatBlock.area.height;
  EXPECT_EQ(flatBlock.texels.size(), area);
  EXPECT_EQ(mipBlock.texels.size(), area + area / 4 + area / 16);
}

TEST(PageSet, OnlyPixelsOfTheMaskColourAreWrittenTransparent) {
  TPixmap pixels(3, 1);
  pixels.WritePixel(0, 0, 0xff102030);
  pixels.WritePixel(1, 0, 0xff102031);
  pixels.WritePixel(2, 0, 0x80102030);
  TPageSet pages;
  const auto place = pages.Reserve(3, 1);
  // The first pixel has the mask colour, the second differs from it by one in blue, and the third
  // has the mask colour at half alpha. The third must vanish too, so alpha plays no part in the
  // comparison.
  pages.Write(place, pixels, 0x102030u);
  const auto& tile = place.tiles[0];
  const auto* row =
      pages.Page(tile.kind, tile.layer).Level(0) + static_cast<std::size_t>(tile.v) * kPageSize;
  // The padding repeats the masked result, not the source colour, so the texels beside both
  // transparent ends are zero as well.
  EXPECT_EQ(row[tile.u - 1], 0u);
  EXPECT_EQ(row[tile.u], 0u);
  EXPECT_EQ(row[tile.u + 1], 0xff312010u);
  EXPECT_EQ(row[tile.u + 2], 0u);
  EXPECT_EQ(row[tile.u + 3], 0u);
}

TEST(PageSet, FreedPlacesAreReusedSoLoadingAgainDoesNotGrow) {
  TPageSet pages;
  // Each round places the same pictures and gives them all back. Space that was not recovered
  // would show as page counts that no longer return to the same values.
  for (int round = 0; round < 50; ++round) {
    std::vector<gfx::TPagePlace> places;
    places.push_back(pages.Add(Filled(1366, 768, 0xff000000)));
    for (int i = 0; i < 40; ++i) places.push_back(pages.Add(Filled(64, 64, 0xffffffff)));
    places.push_back(pages.Add(Filled(800, 600, 0xff000000)));
    places.push_back(pages.Add(Filled(kPageSize - 100, kPageSize * 2 / 3, 0xff000000),
                               gfx::TPageKind::Mipmapped));
    EXPECT_GT(pages.PageCount(gfx::TPageKind::Flat), 2);
    EXPECT_EQ(pages.PageCount(gfx::TPageKind::Mipmapped), 1);
    for (const auto& place : places) pages.Remove(place);
    // The counts are checked only after this call, which follows the removal of every place of the
    // round.
    pages.ReleaseRemoved();
    // The pages left empty at the top are dropped; the first flat page keeps its white block.
    EXPECT_EQ(pages.PageCount(gfx::TPageKind::Flat), 1);
    EXPECT_EQ(pages.PageCount(gfx::TPageKind::Mipmapped), 0);
  }
}

TEST(PageSet, APictureLargerThanAPageIsCutIntoTilesThatCoverIt) {
  TPageSet pages;
  const auto place = pages.Add(Filled(3000, 2100, 0xff00ff00));
  int area = 0;
  for (const auto& tile : place.tiles) area += tile.width * tile.height;
  // Tile sizes leave the padding out, so together they must give exactly the pixels of the
  // picture, 6,300,000.
  EXPECT_EQ(area, 3000 * 2100);
  EXPECT_GT(place.tiles.size(), 4u);
}

}  // namespace
