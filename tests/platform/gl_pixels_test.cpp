/*
 * Checks what the drawing calls leave on the screen: blending, masks, placement, text, and how
 * pictures share, leave and return to the texture pages behind them. Tests draw through global
 * state, then read pixels or a whole grab back. A grab also sends out the draws still waiting, so
 * draw calls are counted after a read or a Flip. The later tests compare whole grabs from before
 * and after the pages grow, shrink, are repacked or are lost with the window, and some write their
 * own BMP files so that pictures have something to reload from.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "gl_fixture.h"
#include "platform/gfx/page_set.h"
#include "platform/graphics/font.h"

namespace {

struct BlendCase {
  Blend blend;
  std::uint32_t picture;
  std::uint32_t expected;
};

// The alpha 0x80 is 128 / 255, about 0.502. For red, Alpha gives 200 * 0.502 + 100 * 0.498 = 150
// (0x96), Light gives 100 + 200 * 0.502 = 200 (0xc8), and Shade multiplies the background, 100 *
// (0.394 + 0.498) = 89 (0x59). Solid ignores the alpha. Mask draws a pixel fully or not at all:
// 0x80 passes, 0x60 does not.
TEST_F(GLPixels, EachBlendModeMixesThePictureWithWhatIsBehindIt) {
  // Half-transparent orange over grey 100.
  const BlendCase cases[] = {
      {Blend::Alpha, 0x80c83200, 0xff964b32}, {Blend::Light, 0x80c83200, 0xffc87d64},
      {Blend::Solid, 0x80c83200, 0xffc83200}, {Blend::Mask, 0x80c83200, 0xffc83200},
      {Blend::Mask, 0x60c83200, 0xff646464},  {Blend::Shade, 0x80c83200, 0xff593c32},
  };
  for (const auto& c : cases) {
    // The cases all draw at the same place, so each needs the plain grey back before it blends.
    Cls();
    SetBlend(c.blend);
    DrawImage(Solid(8, 8, c.picture), 10, 10);
    EXPECT_THAT(Pixel(14, 14), NearColor(c.expected, 3)) << "blend " << static_cast<int>(c.blend);
  }
}

TEST_F(GLPixels, ColourAndAlphaTintThePicture) {
  SetColor(255, 0, 128);
  SetAlpha(0.5f);
  DrawImage(Solid(8, 8, 0xffffffff), 10, 10);
  // White takes on the colour (255, 0, 128) and is then mixed half and half with grey 100: 177.5,
  // 50 and 114, or 0xb2, 0x32 and 0x72.
  EXPECT_THAT(Pixel(14, 14), NearColor(0xffb23272u, 3));
  // An alpha below zero must act as zero; the tolerance of 0 below allows no trace of the picture.
  SetAlpha(-1);
  DrawImage(Solid(8, 8, 0xffffffff), 30, 10);
  EXPECT_THAT(Pixel(34, 14), NearColor(0xff646464u, 0));
}

TEST_F(GLPixels, MaskedPicturesLoseTheMaskColourOnlyWithoutAnAlphaChannel) {
  TPixmap pixels(2, 1);
  pixels.WritePixel(0, 0, 0xff000000);
  pixels.WritePixel(1, 0, 0xffff0000);
  pixels.SetHasAlpha(false);
  // The mask colour is still black here and is applied as the picture loads, so the order of loads
  // and SetMaskColor calls matters. Stretched to 100 wide, the left pixel of the picture is read
  // at x = 20 and the right one at x = 80.
  DrawImageRect(LoadImage(pixels, kMaskedImage), 0, 0, 100, 10);
  DrawImageRect(LoadImage(pixels, 0), 0, 20, 100, 10);
  SetMaskColor(255, 0, 0);
  DrawImageRect(LoadImage(pixels, kMaskedImage), 0, 40, 100, 10);
  // With an alpha channel the red pixel must stay although red is now the mask colour, as the
  // check at (80, 65) shows.
  pixels.SetHasAlpha(true);
  DrawImageRect(LoadImage(pixels, kMaskedImage), 0, 60, 100, 10);
  EXPECT_THAT(Pixel(20, 5), NearColor(0xff646464u, 0));
  EXPECT_THAT(Pixel(80, 5), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(20, 25), NearColor(0xff000000u, 0));
  EXPECT_THAT(Pixel(20, 45), NearColor(0xff000000u, 0));
  EXPECT_THAT(Pixel(80, 45), NearColor(0xff646464u, 0));
  EXPECT_THAT(Pixel(80, 65), NearColor(0xffff0000u, 0));
  int r, g, b;
  GetMaskColor(r, g, b);
  EXPECT_EQ(r, 255);
  // The first load above counts on black as the mask colour, so black is put back for the tests
  // that follow.
  SetMaskColor(0, 0, 0);
}

TEST_F(GLPixels, HandleRotationAndNegativeScalePlaceThePicture) {
  const auto bar = Solid(20, 4, 0xffff0000, 0);
  // Turned a quarter clockwise about its top-left corner, the bar hangs down and to the left.
  SetRotation(90);
  DrawImage(bar, 100, 100);
  // The 20 by 4 bar now covers x 96 to 99 and y 100 to 119. The second point, (110, 102), is where
  // it would lie without the turn.
  EXPECT_THAT(Pixel(98, 110), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(110, 102), NearColor(0xff646464u, 0));
  SetRotation(0);
  // Mirrored, it reaches left of its position.
  SetScale(-1, 1);
  DrawImage(bar, 200, 20);
  // The mirrored bar spans x 180 to 199, so 185 is on it and 205, inside an unmirrored bar, is
  // not.
  EXPECT_THAT(Pixel(185, 22), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(205, 22), NearColor(0xff646464u, 0));
  SetScale(1, 1);
  // A centred handle puts the middle at the position.
  const auto square = Solid(10, 10, 0xff00ff00, 0);
  MidHandleImage(square);
  EXPECT_EQ(ImageXHandle(square), 5);
  DrawImage(square, 50, 50);
  // With the handle at 5, the square covers 45 to 54 both ways.
  EXPECT_THAT(Pixel(46, 46), NearColor(0xff00ff00u, 0));
  EXPECT_THAT(Pixel(56, 50), NearColor(0xff646464u, 0));
  // Scaled twice, the handle scales with it.
  SetScale(2, 2);
  DrawImage(square, 150, 150);
  // At twice the size the square is 20 wide and its handle counts as 10, so it covers 140 to 159.
  // A handle left at 5 would give 145 to 164 and fail both checks.
  EXPECT_THAT(Pixel(141, 141), NearColor(0xff00ff00u, 0));
  EXPECT_THAT(Pixel(161, 150), NearColor(0xff646464u, 0));
}

TEST_F(GLPixels, NeighboursOnASharedPageDoNotBleedIntoAStretchedPicture) {
  // Small pictures are packed next to each other; stretched with smoothing, each edge
  // column must still be its own colour, however far it is stretched.
  const auto red = Solid(1, 16, 0xffff0000);
  const auto line = Solid(1, 1, 0xff00ff00);
  const auto blue = Solid(1, 16, 0xff0000ff);
  // The test proves something only if the three pictures share a page, so it stops here when they
  // do not.
  ASSERT_EQ(red->Place(0).tiles[0].layer, line->Place(0).tiles[0].layer);
  ASSERT_EQ(blue->Place(0).tiles[0].layer, line->Place(0).tiles[0].layer);
  DrawImageRect(line, 0, 0, 256, 256);
  // The outermost columns and rows are where smoothing would reach into a neighbour first, so both
  // ends are read as well as the middle.
  for (int x : {0, 1, 64, 128, 254, 255}) {
    for (int y : {0, 128, 255})
      EXPECT_THAT(Pixel(x, y), NearColor(0xff00ff00u, 0)) << x << "," << y;
  }
}

TEST_F(GLPixels, ARegionOfASheetStretchedShowsOnlyItsOwnPixels) {
  TPixmap sheet(2, 1);
  sheet.WritePixel(0, 0, 0xffff0000);
  sheet.WritePixel(1, 0, 0xff0000ff);
  const auto image = LoadImage(sheet, kFilteredImage | kMipmappedImage);
  DrawSubImageRect(image, 0, 0, 128, 64, 0, 0, 1, 1);
  DrawSubImageRect(image, 128, 0, 128, 64, 1, 0, 1, 1);
  // The two stretched halves meet at x = 128. Smoothing across the whole sheet would mix red and
  // blue just here, so the points lie right beside the join.
  EXPECT_THAT(Pixel(126, 30), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(129, 30), NearColor(0xff0000ffu, 0));
  // Frames of a sheet are their own pictures too.
  const auto frames = LoadAnimImage(sheet, 1, 1, 0, 2);
  ASSERT_EQ(ImageFrames(frames), 2);
  // Frame 1 is the blue cell alone. If the frame still smoothed into its neighbour on the sheet,
  // red would show at its left edge, which is why x = 1 is read.
  DrawImageRect(frames, 0, 100, 256, 20, 1);
  EXPECT_THAT(Pixel(1, 110), NearColor(0xff0000ffu, 0));
}

TEST_F(GLPixels, ViewportClipsAndOriginMoves) {
  SetViewport(0, 0, 50, 256);
  SetOrigin(10, 0);
  DrawRect(0, 0, 100, 10);
  // The origin moves the rectangle to x 10 to 109 and the viewport cuts it off at 50. So 5 lies
  // left of it, 20 on it, and 60 would be white without the clipping.
  EXPECT_THAT(Pixel(5, 5), NearColor(0xff646464u, 0));
  EXPECT_THAT(Pixel(20, 5), NearColor(0xffffffffu, 0));
  EXPECT_THAT(Pixel(60, 5), NearColor(0xff646464u, 0));
  SetClsColor(0, 0, 255);
  // Cls obeys the viewport too: only the columns below 50 turn blue.
  Cls();
  EXPECT_THAT(Pixel(20, 100), NearColor(0xff0000ffu, 0));
  EXPECT_THAT(Pixel(60, 100), NearColor(0xff646464u, 0));
}

TEST_F(GLPixels, VirtualResolutionScalesEverything) {
  SetVirtualResolution(128, 128);
  DrawRect(10, 10, 10, 10);
  // A virtual 128 on a 256 window doubles everything, so the rectangle covers 20 to 39 in window
  // pixels.
  EXPECT_THAT(Pixel(21, 21), NearColor(0xffffffffu, 0));
  EXPECT_THAT(Pixel(41, 30), NearColor(0xff646464u, 0));
  EXPECT_EQ(VirtualResolutionWidth(), 128);
}

TEST_F(GLPixels, LinesCoverTheirEnds) {
  SetColor(255, 0, 0);
  DrawLine(10, 50, 100, 50);
  EXPECT_THAT(Pixel(10, 50), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(55, 50), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(55, 53), NearColor(0xff646464u, 0));
}

TEST_F(GLPixels, ImagesMadeBeforeTheWindowSurviveASwitchOfMode) {
  // The fixture has already opened a window; it must go first so that the picture is made with
  // none open.
  EndGraphics();
  const auto early = Solid(4, 4, 0xffffff00);
  Graphics(256, 256, false);
  Cls();
  DrawImage(early, 0, 0);
  EXPECT_THAT(Pixel(2, 2), NearColor(0xffffff00u, 0));
  // Changes the mode straight from an open window, while the later switch closes the window first.
  // The picture has to come through both ways.
  Graphics(320, 200, false);
  EXPECT_EQ(GraphicsWidth(), 320);
  Cls();
  DrawImage(early, 300, 180);
  EXPECT_THAT(Pixel(302, 182), NearColor(0xffffff00u, 0));
  EndGraphics();
  Graphics(256, 256, false);
  Cls();
  DrawImage(early, 0, 0);
  EXPECT_THAT(Pixel(2, 2), NearColor(0xffffff00u, 0));
}

TEST_F(GLPixels, TextAtWholePixelsIsCrisp) {
  SetClsColor(0, 0, 0);
  Cls();
  SetImageFont(nullptr);
  // The fractions would smear the glyph edges into greys if the text were not moved to whole
  // pixels.
  DrawText("Velmora 95", 10.4f, 20.3f);
  const auto shot = GrabPixmap(0, 0, 100, 40);
  int lit = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      // White text on black has equal channels, so the lowest byte alone tells the brightness.
      const std::uint32_t value = shot->ReadPixel(x, y) & 0xff;
      EXPECT_TRUE(value == 0 || value == 255) << x << "," << y;
      lit += value == 255;
    }
  }
  // An empty grab would pass the loop above, so some text must really be there.
  EXPECT_GT(lit, 50);
}

TEST_F(GLPixels, ManyPicturesFromSharedPagesAreOneDrawCall) {
  std::vector<TImagePtr> chips;
  for (int i = 0; i < 16; ++i) chips.push_back(Solid(20, 20, 0xff000000u | (i * 0x0f0f0f)));
  // Sends out whatever is waiting before the counter is reset, so that only the draws below are
  // counted.
  Flip();
  CurrentDrawBackend().ResetDrawCallCount();
  for (int i = 0; i < 300; ++i) {
    // Changing between these two blend modes from picture to picture must not split the batch, and
    // neither may the text drawn last.
    SetBlend(i % 2 ? Blend::Light : Blend::Alpha);
    DrawImage(chips[i % 16], static_cast<float>(i % 12 * 20), static_cast<float>(i / 12 * 10));
  }
  DrawText("Score 120", 0, 0);
  // The batch goes out here; the count is read only after that.
  Flip();
  EXPECT_EQ(CurrentDrawBackend().DrawCallCount(), 1);
}

}  // namespace

namespace {

TEST_F(GLPixels, MipMappedPicturesDrawnSmallKeepTheirOwnColour) {
  // Red and blue are never drawn. They are there as possible neighbours of green on the page: if a
  // smaller level mixed in their pixels, the green would come out tinted.
  const auto red = Solid(16, 16, 0xffff0000, kFilteredImage | kMipmappedImage);
  const auto green = Solid(16, 16, 0xff00ff00, kFilteredImage | kMipmappedImage);
  const auto blue = Solid(16, 16, 0xff0000ff, kFilteredImage | kMipmappedImage);
  SetScale(0.25f, 0.25f);
  for (int i = 0; i < 8; ++i) DrawImage(green, 10.0f + i * 10, 10.3f);
  SetScale(1, 1);
  // At a quarter of its size each picture is 4 pixels wide, so 12 + i * 10 falls in the middle of
  // the one that starts at 10 + i * 10.
  for (int i = 0; i < 8; ++i) EXPECT_THAT(Pixel(12 + i * 10, 12), NearColor(0xff00ff00u, 2)) << i;
  (void)red;
  (void)blue;
}

TEST_F(GLPixels, OnlyPicturesSampledMipMappedTakePagesWithSmallerLevels) {
  struct TCase {
    int flags;
    gfx::TPageKind kind;
  };
  const TCase cases[] = {
      {kDefaultImageFlags, gfx::TPageKind::Flat},
      {kFilteredImage, gfx::TPageKind::Flat},
      // Drawn with sharp pixels, a mip-mapped picture never reads a smaller level.
      {kMipmappedImage, gfx::TPageKind::Flat},
      {kFilteredImage | kMipmappedImage, gfx::TPageKind::Mipmapped},
  };
  for (const auto& c : cases) {
    const auto image = Solid(30, 30, 0xff336699, c.flags);
    // The kind is settled when the picture gets its place, so nothing has to be drawn to check it.
    EXPECT_EQ(image->Place(0).tiles.at(0).kind, c.kind) << c.flags;
  }
}

TEST_F(GLPixels, PicturesOnBothKindsOfPageDrawInOneBatchEachFromItsOwnPage) {
  // The first page of each kind is where these land, so a quad that read the other kind's
  // array would show the other picture.
  const auto flat = Solid(20, 20, 0xffff0000, kFilteredImage);
  const auto mipped = Solid(20, 20, 0xff00ff00, kFilteredImage | kMipmappedImage);
  Flip();
  CurrentDrawBackend().ResetDrawCallCount();
  // The order flat, mipped, mipped, flat changes the kind of page twice within the batch, so each
  // quad has to carry its own kind.
  DrawImage(flat, 10, 10);
  DrawImage(mipped, 40, 10);
  SetScale(0.5f, 0.5f);
  DrawImage(mipped, 70, 10);
  DrawImage(flat, 100, 10);
  SetScale(1, 1);
  EXPECT_THAT(Pixel(20, 20), NearColor(0xffff0000u, 2));
  EXPECT_THAT(Pixel(50, 20), NearColor(0xff00ff00u, 2));
  EXPECT_THAT(Pixel(75, 15), NearColor(0xff00ff00u, 2));
  EXPECT_THAT(Pixel(105, 15), NearColor(0xffff0000u, 2));
  // The first pixel read sent the batch out, and the later reads found nothing waiting, so the
  // count stays at one without a Flip.
  EXPECT_EQ(CurrentDrawBackend().DrawCallCount(), 1);
}

TEST_F(GLPixels, PicturesLargerThanAPageAreCutWithoutVisibleSeams) {
  TPixmap wide(3000, 4);
  for (int x = 0; x < 3000; ++x) {
    for (int y = 0; y < 4; ++y) wide.WritePixel(x, y, x < 1500 ? 0xffff0000 : 0xff0000ff);
  }
  const auto image = LoadImage(wide, kFilteredImage);
  // A picture kept in one piece would have no cut to test.
  ASSERT_GT(image->Place(0).tiles.size(), 1u);
  // Squeezes 3000 columns into the 256 of the window. The colours change at column 1500, which
  // lands on x = 128, between the points read at 100 and 160.
  SetScale(256.0f / 3000, 1);
  DrawImage(image, 0, 0);
  SetScale(1, 1);
  EXPECT_THAT(Pixel(0, 2), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(100, 2), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(160, 2), NearColor(0xff0000ffu, 0));
  EXPECT_THAT(Pixel(255, 2), NearColor(0xff0000ffu, 0));
  // Drawn at its own size across a cut, the pixels on both sides are the picture's.
  DrawImage(image, -1000, 10);
  // Shifted by 1000, screen column 24 shows column 1024 of the picture. All three columns lie
  // before 1500 and must be red.
  EXPECT_THAT(Pixel(23, 12), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(24, 12), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(25, 12), NearColor(0xffff0000u, 0));
}

TEST_F(GLPixels, TextLandsOnWholePixelsWhereverItIsPlaced) {
  const auto font =
      LoadImageFont("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf", 20);
  // The test needs this font file on the machine and stops here if it cannot be loaded.
  ASSERT_NE(font, nullptr);
  SetImageFont(font);
  SetClsColor(0, 0, 0);
  Cls();
  DrawText("Wave 42", 10, 10);
  DrawText("Wave 42", 10.4f, 50.3f);
  const auto shot = GrabPixmap(0, 0, 120, 80);
  for (int y = 0; y < 30; ++y) {
    // The second text must land on (10, 50), exactly 40 rows below the first, so rows 0 to 29 are
    // compared with rows 40 to 69. ASSERT ends the test at the first difference instead of
    // reporting thousands.
    for (int x = 0; x < 120; ++x) ASSERT_EQ(shot->ReadPixel(x, y), shot->ReadPixel(x, y + 40));
  }
  SetImageFont(nullptr);
}

TEST_F(GLPixels, FullScreenTakesTheDesktopSize) {
  // With 0 by 0 given, the window takes its size from the desktop.
  Graphics(0, 0, true);
  EXPECT_EQ(GraphicsWidth(), DesktopWidth());
  EXPECT_EQ(GraphicsHeight(), DesktopHeight());
  const auto early = Solid(4, 4, 0xff00ffff);
  Cls();
  DrawImage(early, 0, 0);
  EXPECT_THAT(Pixel(1, 1), NearColor(0xff00ffffu, 0));
}

}  // namespace

namespace {

/// How many pixels of two grabs of the same area differ.
int Differences(const TPixmap& a, const TPixmap& b) {
  // Walks the pixels of the first grab and reads the second at the same index, so both must have
  // the same size.
  int count = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) count += a.Pixels()[i] != b.Pixels()[i];
  return count;
}

TEST_F(GLPixels, PicturesDrawTheSameWrittenAfterUploadAfterTheArrayGrowsAndAfterASwitchOfMode) {
  TPixmap detail(40, 36);
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Every third pixel along a row is half transparent, so the comparison covers blending as
      // well as opaque copying.
      const std::uint32_t alpha = (x + y) % 3 ? 0xff : 0x80;
      // The factors fill the channels without spilling over: x ends at 39 and y at 35, giving at
      // most 234 and 245.
      detail.WritePixel(x, y, alpha << 24 | (x * 6u) << 16 | (y * 7u) << 8 | ((x * y) & 0xffu));
    }
  }
  // One copy written while the pages are only in memory, one once they have gone up.
  EndGraphics();
  const auto early = LoadImage(detail, kFilteredImage | kMipmappedImage);
  Graphics(256, 256, false);
  // Sets all the state it needs, so it gives comparable grabs after a switch of mode too. The full
  // size reads the picture itself; the smaller sizes at fractional positions bring in the smaller
  // levels and the smoothing.
  const auto draw = [](const TImagePtr& image) {
    SetClsColor(100, 100, 100);
    Cls();
    SetScale(1, 1);
    DrawImage(image, 3, 5);
    SetScale(0.25f, 0.25f);
    DrawImage(image, 100.3f, 100.6f);
    SetScale(0.6f, 0.6f);
    DrawImage(image, 160.5f, 20.25f);
    SetScale(1, 1);
    return GrabPixmap(0, 0, 256, 256);
  };
  const auto fromMemory = draw(early);
  // Sends the pages up, so that the next load has to write into pages already on the graphics
  // side.
  Flip();
  const auto late = LoadImage(detail, kFilteredImage | kMipmappedImage);
  const auto fromBlock = draw(late);
  EXPECT_EQ(Differences(*fromMemory, *fromBlock), 0);

  // Pages enough that the texture array must grow, each a colour of its own.
  std::vector<TImagePtr> large;
  for (int i = 0; i < 6; ++i) large.push_back(Solid(2000, 2000, 0xff000000u | (i * 0x202020u)));
  // Growing must carry over what the old pages held. The late picture is compared first, then the
  // early one, each with the grab from before the growth.
  const auto grown = draw(late);
  EXPECT_EQ(Differences(*fromBlock, *grown), 0);
  EXPECT_EQ(Differences(*fromBlock, *draw(early)), 0);
  for (int i = 0; i < 6; ++i) {
    Cls();
    // The offset leaves the 2000-pixel picture covering the whole window, so any point shows its
    // colour.
    DrawImage(large[i], -100, -100);
    EXPECT_THAT(Pixel(5, 5), NearColor(0xff000000u | (i * 0x202020u), 0)) << i;
  }

  // Closing the window takes the textures with it, so both pictures have to be put up again in the
  // new one.
  EndGraphics();
  Graphics(256, 256, false);
  EXPECT_EQ(Differences(*fromBlock, *draw(late)), 0);
  EXPECT_EQ(Differences(*fromBlock, *draw(early)), 0);
  const auto after = LoadImage(detail, kFilteredImage | kMipmappedImage);
  EXPECT_EQ(Differences(*fromBlock, *draw(after)), 0);
}

TEST_F(GLPixels, PicturesOnPagesNotDrawnYetComeUpAtTheirFirstDrawOrAtTheNextFit) {
  const auto colour = [](int i) {
    // For i = 8 the red part runs over its byte into the alpha, which is already 0xff. The result,
    // 0xff209048, still differs from the 0xff201008 of i = 0, so all nine colours are distinct.
    return 0xff000000u | static_cast<std::uint32_t>(i + 1) * 0x201008u;
  };
  // Each on a page of its own, put together while the frames draw from the first page only.
  const auto small = Solid(8, 8, 0xff00ff00u);
  std::vector<TImagePtr> large;
  // Draws and flips a frame after each new picture but shows only the small one, so the large ones
  // stay undrawn while frames go by.
  const auto add = [&](int count) {
    for (int i = 0; i < count; ++i) {
      large.push_back(Solid(1000, 1000, colour(static_cast<int>(large.size()))));
      Cls();
      DrawImage(small, 0, 0);
      Flip();
    }
  };
  add(4);
  EXPECT_THAT(Pixel(4, 4), NearColor(0xff00ff00u, 0));
  // The highest drawn first; the ones below it come up with it.
  Cls();
  DrawImage(large[3], -10, -10);
  EXPECT_THAT(Pixel(128, 128), NearColor(colour(3), 0));
  // More than the room the array grew to, never drawn: they wait for the fit.
  add(5);
  GiveBackImagePages();
  for (int i = 0; i < static_cast<int>(large.size()); ++i) {
    Cls();
    DrawImage(large[i], -10, -10);
    EXPECT_THAT(Pixel(128, 128), NearColor(colour(i), 0)) << i;
  }
}

/// Writes an opaque picture as a 24-bit BMP file, which loads without an alpha channel.
bool SaveBmp(const TPixmap& pixels, const std::string& path) {
  // BMP rows are padded to a multiple of four bytes: 30 pixels take 90 bytes and are stored as 92.
  const int rowBytes = (pixels.Width() * 3 + 3) & ~3;
  // Appends the value lowest byte first, the byte order BMP uses.
  const auto put = [](std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
  };
  std::vector<unsigned char> file = {'B', 'M'};
  put(file, 54 + rowBytes * pixels.Height(), 4);
  put(file, 0, 4);
  // Pixels start after the 14-byte file header and the 40-byte info header, hence 54 here and in
  // the file size.
  put(file, 54, 4);
  put(file, 40, 4);
  put(file, pixels.Width(), 4);
  put(file, pixels.Height(), 4);
  put(file, 1, 2);
  put(file, 24, 2);
  for (int i = 0; i < 6; ++i) put(file, 0, 4);
  // A positive height in the header means the bottom row is stored first.
  for (int y = pixels.Height() - 1; y >= 0; --y) {
    // The three low bytes of an ARGB value, lowest first, are blue, green and red, which is the
    // order in the file; the alpha is dropped.
    for (int x = 0; x < pixels.Width(); ++x) put(file, pixels.ReadPixel(x, y), 3);
    for (int pad = pixels.Width() * 3; pad < rowBytes; ++pad) file.push_back(0);
  }
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // Closing comes first in the condition so that the file is closed even after a short write. A
  // failed close counts as a failed save, since buffered data may be lost then.
  return std::fclose(out) == 0 && written;
}

TEST_F(GLPixels, PicturesLoadedToWaitComeUpWhenTheirScopeIsPreparedOrTheyAreDrawn) {
  TPixmap sheet(80, 36);
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 80; ++x) {
      sheet.WritePixel(x, y, 0xff000000u | (x * 3u) << 16 | (y * 7u) << 8 | ((x * y) & 0xffu));
    }
  }
  const auto path = (std::filesystem::temp_directory_path() /
                     ("velmora-waiting-" +
                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bmp"))
                        .string();
  ASSERT_TRUE(SaveBmp(sheet, path));
  const String file(path.c_str());
  const auto draw = [](const TImagePtr& cells, const TImagePtr& whole) {
    Cls();
    DrawImage(cells, 10, 10, 1);
    SetScale(0.5f, 0.5f);
    DrawImage(whole, 100, 100);
    SetScale(1, 1);
    return GrabPixmap(0, 0, 256, 256);
  };
  // Plain loads, made before waiting is switched on, give the grab that the waiting pictures are
  // measured against.
  const auto expected = draw(LoadAnimImage(file, 40, 36, 0, 2), LoadImage(file));

  // Only the address matters: it is the key under which pictures are tied to a scope.
  int scope = 0;
  SetImageDrawScope(&scope);
  SetLoadedImagesWait(true);
  const auto cells = LoadAnimImage(file, 40, 36, 0, 2);
  const auto whole = LoadImage(file);
  // The sheet holds two cells, 0 and 1, and this asks for cells 1 and 2. It must fail at the load,
  // although the reading of pixels is put off.
  const auto tooFew = LoadAnimImage(file, 40, 36, 1, 2);
  int other = 0;
  SetImageDrawScope(&other);
  const auto drawnFirst = LoadImage(file);
  SetImageDrawScope(nullptr);
  const auto outside = LoadImage(file);
  SetLoadedImagesWait(false);
  ASSERT_TRUE(cells && whole && drawnFirst && outside);
  EXPECT_FALSE(tooFew);
  // Their sizes are known; their pixels are not on the pages, outside a scope too.
  EXPECT_FALSE(cells->Resident());
  EXPECT_FALSE(whole->Resident());
  EXPECT_FALSE(outside->Resident());
  EXPECT_EQ(cells->Frames(), 2);
  EXPECT_EQ(cells->Width(), 40);
  EXPECT_EQ(whole->Width(), 80);
  // Prepared for their scope, or drawn, they show what a plain load shows.
  RestoreImagesOf(&scope);
  EXPECT_TRUE(cells->Resident());
  EXPECT_TRUE(whole->Resident());
  EXPECT_FALSE(drawnFirst->Resident());
  EXPECT_FALSE(outside->Resident());
  EXPECT_EQ(Differences(*expected, *draw(cells, whole)), 0);
  // This and the next picture were not prepared, so the draw itself has to bring them up.
  EXPECT_EQ(Differences(*expected, *draw(cells, drawnFirst)), 0);
  EXPECT_EQ(Differences(*expected, *draw(cells, outside)), 0);
  // The waiting pictures read the file when they come up, so it may go only after the last draw.
  std::remove(path.c_str());
}

TEST_F(GLPixels, PicturesGivenBackReadTheirFilesAsTheirBatchIsDrawnAndAFileGoneShowsNothing) {
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("velmora-touched-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(folder);
  const auto save = [&](const char* name, std::uint32_t argb) {
    TPixmap pixels(30, 30);
    pixels.Fill(argb);
    const auto path = (folder / name).string();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda returns a
    // picture.
    EXPECT_TRUE(SaveBmp(pixels, path));
    return LoadImage(String(path.c_str()));
  };
  const auto kept = save("kept.bmp", 0xffff0000u);
  const auto gone = save("gone.bmp", 0xff00ff00u);
  // With no scope named, nothing is spared: both pictures lose their pixels and have only their
  // files to come back from.
  ReleaseImagesOutside({});
  GiveBackImagePages();
  std::filesystem::remove(folder / "gone.bmp");
  Cls();
  DrawImage(kept, 10, 10);
  DrawImage(gone, 60, 10);
  // Both have places to be drawn from; the pixels follow before the batch goes out.
  EXPECT_TRUE(kept->Resident());
  EXPECT_THAT(Pixel(20, 20), NearColor(0xffff0000u, 0));
  EXPECT_THAT(Pixel(70, 20), NearColor(0xff646464u, 0));
  // Asked only after the pixel reads, because the missing file is noticed when the batch goes out,
  // not at the draw call.
  EXPECT_FALSE(gone->Resident());
  std::filesystem::remove_all(folder);
}

TEST_F(GLPixels, PicturesGivenBackAndLoadedAgainDrawTheSameWhileTheArrayShrinksAndGrows) {
  // A sheet of two frames with a detailed one and the mask colour in an opaque one.
  TPixmap sheet(80, 36);
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 40; ++x) {
      sheet.WritePixel(x, y, 0xff000000u | (x * 6u) << 16 | (y * 7u) << 8 | ((x * y) & 0xffu));
      // The second frame is a chequer of 8-pixel squares, red where the two square numbers add up
      // to an odd number.
      sheet.WritePixel(40 + x, y, (x / 8 + y / 8) % 2 ? 0xffff0000u : 0xff20c040u);
    }
  }
  const auto path = (std::filesystem::temp_directory_path() /
                     ("velmora-residency-" +
                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bmp"))
                        .string();
  ASSERT_TRUE(SaveBmp(sheet, path));
  // Must come before the load, which takes the mask colour then in force. It is set back to black
  // right after, and later reloads must still use red.
  SetMaskColor(255, 0, 0);
  const auto image = LoadAnimImage(String(path.c_str()), 40, 36, 0, 2,
                                   kMaskedImage | kFilteredImage | kMipmappedImage);
  ASSERT_TRUE(image);
  SetMaskColor(0, 0, 0);
  const auto draw = [&] {
    SetClsColor(100, 100, 100);
    Cls();
    for (int frame = 0; frame < 2; ++frame) {
      SetScale(1, 1);
      DrawImage(image, 3 + frame * 50, 5, frame);
      SetScale(0.3f, 0.3f);
      DrawImage(image, 100.3f + frame * 20, 100.6f, frame);
    }
    SetScale(1, 1);
    return GrabPixmap(0, 0, 256, 256);
  };
  int scope = 0;
  // The picture was loaded under no scope; drawing it here is what ties it to this one.
  SetImageDrawScope(&scope);
  const auto before = draw();
  SetImageDrawScope(nullptr);
  // The mask colour in force at the load holds: the red squares stay transparent.
  EXPECT_THAT(before->ReadPixel(63, 6), NearColor(0xff646464u, 0));

  // Pictures enough for several pages, then all given back: the array grows and shrinks.
  std::vector<TImagePtr> large;
  for (int i = 0; i < 4; ++i) large.push_back(Solid(1000, 1000, 0xff000000u | (i * 0x303030u)));
  // One made from memory, on a page above the first, which the shrunk array keeps.
  const auto stay = Solid(1000, 600, 0xff3366ccu);
  Cls();
  for (const auto& picture : large) DrawImage(picture, -10, -10);
  Flip();
  const int grown = gfx::Pages().PageCount();
  EXPECT_GE(grown, 5);
  // Dropping the filler pictures frees their pages, and the release below frees the place of the
  // one loaded from a file. Only then can the array shrink.
  large.clear();
  ReleaseImagesOutside({});
  GiveBackImagePages();
  EXPECT_FALSE(image->Resident());
  EXPECT_LT(gfx::Pages().PageCount(), grown);
  EXPECT_EQ(image->Width(), 40);
  EXPECT_EQ(image->Frames(), 2);
  Cls();
  DrawImage(stay, 0, 0);
  // This picture has no file to reload from, so its pixels must live through the shrinking.
  EXPECT_THAT(Pixel(128, 128), NearColor(0xff3366ccu, 0));

  // Drawn again, the picture comes back by itself; prepared for its scope, before any draw.
  EXPECT_EQ(Differences(*before, *draw()), 0);
  EXPECT_TRUE(image->Resident());
  // Naming the scope spares the picture, although its last draw was made outside it.
  ReleaseImagesOutside({&scope});
  EXPECT_TRUE(image->Resident());
  ReleaseImagesOutside({});
  RestoreImagesOf(&scope);
  EXPECT_TRUE(image->Resident());
  EXPECT_EQ(Differences(*before, *draw()), 0);

  // Across a switch of mode too, and with the array grown meanwhile.
  ReleaseImagesOutside({});
  for (int i = 0; i < 3; ++i) large.push_back(Solid(1000, 1000, 0xff102030u));
  EndGraphics();
  Graphics(256, 256, false);
  EXPECT_EQ(Differences(*before, *draw()), 0);

  // A file gone meanwhile leaves a picture that draws nothing and keeps its size.
  ReleaseImagesOutside({});
  std::remove(path.c_str());
  const auto gone = draw();
  // The point lies inside the first frame, so grey means that nothing was drawn there.
  EXPECT_THAT(gone->ReadPixel(10, 10), NearColor(0xff646464u, 0));
  EXPECT_FALSE(image->Resident());
  EXPECT_EQ(image->Height(), 36);
}

}  // namespace

TEST_F(GLPixels, TextAndPicturesMadeInMemoryDrawTheSameOnceThePagesArePackedAnew) {
  const auto smooth = LoadImageFont(
      "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf", 20, kSmoothFont);
  ASSERT_NE(smooth, nullptr);
  const auto made = Solid(300, 200, 0xff3366ccu);
  // Covers a picture made in memory, a loaded font with letters beyond ASCII, and the default
  // font, all of which have places on the pages.
  const auto draw = [&] {
    SetClsColor(0, 0, 0);
    Cls();
    DrawImage(made, 0, 100);
    SetImageFont(smooth);
    DrawText("Wave 42 \u00e9t\u00e9", 10, 10);
    SetImageFont(nullptr);
    DrawText("Score 120", 10, 50);
    return GrabPixmap(0, 0, 320, 320);
  };
  const auto before = draw();
  // Pages enough that the glyphs and the picture would be left far apart.
  std::vector<TImagePtr> filler;
  for (int i = 0; i < 3; ++i) filler.push_back(Solid(1000, 1000, 0xff101010u));
  // Lies wholly left of the window, so the fillers are drawn without changing anything visible.
  for (const auto& picture : filler) DrawImage(picture, -2000, 0);
  Flip();
  filler.clear();
  // Moves what is left after the fillers are gone. Text and picture must then be read from their
  // new places.
  RepackImagePages();
  EXPECT_EQ(Differences(*before, *draw()), 0);
}
