/*
 * Checks the drawing state, the calls that reach the drawing back end, graphics modes, fonts and
 * picture loading. The fixture installs a recording back end before it opens a mode, and the tests
 * draw through the ordinary functions and read back either the state or the recorded calls.
 * Drawing state, font and back end are global, so they are reset around each fixture test. The
 * picture test needs no back end and works on files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"

namespace {

/// Drawing into the recording back end, in a 1024 × 768 mode.
class Recorded : public ::testing::Test {
 protected:
  // The plain pointer is fetched before ownership moves to the drawing code. The back end must be
  // in place before Graphics opens the mode, and the state is reset so that nothing set earlier
  // leaks in.
  void SetUp() override {
    auto backend = std::make_unique<TRecordingDrawBackend>();
    recording_ = backend.get();
    UseDrawBackend(std::move(backend));
    Graphics(1024, 768, false);
    SetDrawState(TDrawState{});
  }
  void TearDown() override {
    SetImageFont(nullptr);
    SetDrawState(TDrawState{});
    UseDrawBackend(nullptr);
  }
  // Does not own the back end; not to be used once TearDown has replaced it.
  TRecordingDrawBackend* recording_ = nullptr;
};

TEST_F(Recorded, TheDrawingStateClampsAndReadsBack) {
  // Colour parts are held to 0 to 255, so 300 reads back as 255 and -5 as 0.
  SetColor(300, -5, 10);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 10);
  SetAlpha(1.5f);
  EXPECT_EQ(GetAlpha(), 1);
  SetAlpha(-0.5f);
  EXPECT_EQ(GetAlpha(), 0);
  SetBlend(4);
  EXPECT_EQ(GetBlend(), Blend::Light);
  // An unknown number falls back to Alpha; Light was set just before, so this also shows that the
  // old mode is not simply kept.
  SetBlend(9);
  EXPECT_EQ(GetBlend(), Blend::Alpha);
  SetRotation(45);
  // Scale is not clamped as alpha is: a negative factor is kept.
  SetScale(-1, 2);
  SetHandle(3, 4);
  const TDrawState state = GetDrawState();
  EXPECT_EQ(state.rotation, 45);
  EXPECT_EQ(state.scaleX, -1);
  EXPECT_EQ(state.scaleY, 2);
  EXPECT_EQ(state.handleX, 3);
  SetClsColor(10, 20, 300);
  GetClsColor(r, g, b);
  EXPECT_EQ(b, 255);
}

TEST_F(Recorded, EveryCallIsKeptWithTheStateItWasDrawnWith) {
  // Odd sizes show the rounding: half of 33 and of 21 read back as handles 16 and 10.
  const auto image = CreateImage(33, 21);
  MidHandleImage(image);
  EXPECT_EQ(ImageXHandle(image), 16);
  EXPECT_EQ(ImageYHandle(image), 10);
  SetOrigin(171, 0);
  SetColor(1, 2, 3);
  SetAlpha(0.25f);
  Cls();
  DrawImage(image, 5, 6);
  DrawRect(1, 2, 3, 4);
  DrawText("Hi", 7, 8);
  // Drawing no image leaves no record, so the seven drawing calls here give six entries.
  DrawImage(nullptr, 0, 0);
  // After the image come the target position 1, 2, the target size 10 × 12, the source corner 3,
  // 4, the source size 5 × 6 and the handle 7, 8. All the numbers differ, so a swapped pair would
  // show in the checks below.
  DrawSubImageRect(image, 1, 2, 10, 12, 3, 4, 5, 6, 7, 8);
  Flip();
  const auto& calls = recording_->Calls();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].kind, TDrawCall::Kind::Clear);
  EXPECT_EQ(calls[1].kind, TDrawCall::Kind::Image);
  EXPECT_EQ(calls[1].image, image.get());
  EXPECT_EQ(calls[1].x, 5);
  EXPECT_EQ(calls[1].state.alpha, 0.25f);
  EXPECT_EQ(calls[1].originX, 171);
  EXPECT_EQ(calls[2].kind, TDrawCall::Kind::Rect);
  EXPECT_EQ(calls[2].state.blue, 3);
  EXPECT_EQ(calls[3].text, String("Hi"));
  // Two characters of the built-in font at 6 pixels each.
  EXPECT_EQ(calls[3].width, 12);
  EXPECT_EQ(calls[1].imageHandleX, 16);
  EXPECT_EQ(calls[1].sourceWidth, 33);
  EXPECT_EQ(calls[4].kind, TDrawCall::Kind::Image);
  EXPECT_EQ(calls[4].width, 10);
  EXPECT_EQ(calls[4].sourceX, 3);
  EXPECT_EQ(calls[4].sourceHeight, 6);
  EXPECT_EQ(calls[4].imageHandleY, 8);
  EXPECT_EQ(calls[5].kind, TDrawCall::Kind::Flip);
}

TEST_F(Recorded, NoImageHasNoSize) {
  EXPECT_EQ(ImageWidth(nullptr), 0);
  EXPECT_EQ(ImageHeight(nullptr), 0);
  EXPECT_EQ(LoadImage(String("no/such/picture.png")), nullptr);
  // A 4 × 4 sheet has four 2 × 2 cells, numbered 0 to 3. Two cells from number 3 on would run past
  // the end, so no image is made.
  EXPECT_EQ(LoadAnimImage(*CreatePixmap(4, 4), 2, 2, 3, 2), nullptr);
}

TEST_F(Recorded, ModesOfTheNullBackEndTakeTheirSizeAndTheDesktopForFullScreen) {
  EXPECT_EQ(GraphicsWidth(), 1024);
  EXPECT_EQ(DesktopWidth(), 1366);
  // A size of 0 × 0 in full screen takes the desktop's size.
  Graphics(0, 0, true);
  EXPECT_EQ(GraphicsWidth(), 1366);
  EXPECT_EQ(GraphicsHeight(), 768);
  SetVirtualResolution(1366, 1024.5f);
  EXPECT_EQ(VirtualResolutionHeight(), 1024.5f);
  EXPECT_FLOAT_EQ(VirtualMouseY(), 0);
  // This is the middle of the virtual area, so it lies at row 384 of the 768 real ones. The check
  // on y allows a difference of 1 for rounding to whole pixels.
  MoveVirtualMouse(683, 512.25f);
  EXPECT_FLOAT_EQ(VirtualMouseX(), 683);
  EXPECT_NEAR(VirtualMouseY(), 512.25f, 1);
  // The viewport ends at 128 + 768 = 896, past the 768 real rows but within the virtual height,
  // and it reads back uncut.
  SetViewport(0, 128, 1366, 768);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ(y, 128);
  EXPECT_EQ(h, 768);
}

TEST_F(Recorded, TheBuiltInFontNeedsNoFile) {
  SetImageFont(nullptr);
  EXPECT_EQ(GetImageFont(), nullptr);
  EXPECT_EQ(TextWidth("abc"), 18);
  // The height does not depend on the text, so an empty line is as tall as a full one.
  EXPECT_EQ(TextHeight("abc"), TextHeight(""));
  EXPECT_GT(TextHeight(""), 0);
}

// Read from the system's font folder, so the test below needs this font installed.
const char* const kFont = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

TEST_F(Recorded, AFontTextIsAsWideAsTheSumOfItsAdvances) {
  const auto font = LoadImageFont(kFont, 24);
  ASSERT_NE(font, nullptr);
  SetImageFont(font);
  EXPECT_EQ(GetImageFont(), font);
  const int a = TextWidth("A"), v = TextWidth("V");
  EXPECT_GT(a, 5);
  // A and V are a pair that fonts commonly kern; the plain sum shows that no kerning is applied.
  EXPECT_EQ(TextWidth("AVA"), a + v + a);
  EXPECT_EQ(TextHeight("A"), TextHeight("gy"));
  EXPECT_EQ(TextWidth(""), 0);
  const auto larger = LoadImageFont(kFont, 48);
  SetImageFont(larger);
  EXPECT_GT(TextWidth("A"), a);
  EXPECT_EQ(LoadImageFont("no/such/font.ttf", 24), nullptr);
  const auto temp = std::filesystem::temp_directory_path() / "velmora-not-a-font.ttf";
  std::ofstream(temp) << "not a font";
  EXPECT_EQ(LoadImageFont(temp.string(), 24), nullptr);
}

/// Pictures are told apart by their content: each written under a wrong name loads.
TEST(Pictures, AreRecognisedByContentNotByName) {
  const auto dir = std::filesystem::temp_directory_path() / "velmora-pictures";
  std::filesystem::create_directories(dir);
  TPixmap original(3, 2);
  original.WritePixel(0, 0, 0xffff0000);
  // Half-transparent blue: reading back the full 0xff shows that the colour is not multiplied by
  // its alpha on the way through the file.
  original.WritePixel(2, 1, 0x800000ff);
  ASSERT_TRUE(SavePixmapPNG(original, (dir / "png.jpg").string()));
  const auto png = LoadPixmap((dir / "png.jpg").string());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->ReadPixel(0, 0), 0xffff0000u);
  EXPECT_EQ(png->ReadPixel(2, 1), 0x800000ffu);
  EXPECT_TRUE(png->HasAlpha());

  // An uncompressed 2 × 1 TGA (bottom-up, blue-green-red) and a 1 × 1 BMP.
  const unsigned char tga[] = {0, 0, 2, 0, 0,  0, 0,   0, 0, 0, 0,   0,
                               2, 0, 1, 0, 24, 0, 255, 0, 0, 0, 255, 0};
  std::ofstream(dir / "tga.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(tga), sizeof tga);
  const auto fromTga = LoadPixmap((dir / "tga.png").string());
  ASSERT_NE(fromTga, nullptr);
  EXPECT_EQ(fromTga->ReadPixel(0, 0), 0xff0000ffu);
  EXPECT_EQ(fromTga->ReadPixel(1, 0), 0xff00ff00u);
  // A picture without alpha still reads back with 0xff in the top byte of each pixel, while
  // HasAlpha stays false.
  EXPECT_FALSE(fromTga->HasAlpha());
  const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                               0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                               0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0};
  std::ofstream(dir / "bmp.tga", std::ios::binary)
      .write(reinterpret_cast<const char*>(bmp), sizeof bmp);
  const auto fromBmp = LoadPixmap((dir / "bmp.tga").string());
  ASSERT_NE(fromBmp, nullptr);
  EXPECT_EQ(fromBmp->ReadPixel(0, 0), 0xffff0000u);

  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream jpeg(std::filesystem::path(source) / "assets/gfx/gui/loading/back.jpg",
                     std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(jpeg), std::istreambuf_iterator<char>()};
  // A stream on a file that cannot be opened just yields no bytes, so this check tells a missing
  // source picture from a decoder that fails.
  ASSERT_FALSE(bytes.empty());
  std::ofstream(dir / "jpeg.bmp", std::ios::binary) << bytes;
  const auto fromJpeg = LoadPixmap((dir / "jpeg.bmp").string());
  ASSERT_NE(fromJpeg, nullptr);
  EXPECT_GT(fromJpeg->Width(), 100);
  EXPECT_FALSE(fromJpeg->HasAlpha());

  std::ofstream(dir / "junk.png") << "no picture";
  EXPECT_EQ(LoadPixmap((dir / "junk.png").string()), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
