/*
 * Covers image loading and drawing, the mouse state, and the outlines drawn for rectangles and
 * transforms. Images can be loaded at once, queued for LoadWaitingResources, or put off until the
 * first draw, and the tests follow each path from the call to the recorded draw. Pictures and
 * atlases are written to a temporary folder, and message boxes are recorded so that missing files
 * can be checked.
 */
#include <gtest/gtest.h>

#include "framework/core/letterbox.h"
#include "framework/drawing/recorded_drawing.h"
#include "framework/images/img.h"
#include "framework/input/mouse.h"
#include "framework/values/transform.h"
#include "platform/graphics/pixmap.h"
#include "platform/system/message_box.h"
#include "support/temp_folder.h"

namespace {

class Images : public RecordedDrawing {
 protected:
  void SetUp() override {
    RecordedDrawing::SetUp();
    // The caches outlive a test, so they are emptied before and after it; otherwise an atlas could
    // be answered from an earlier one.
    ClearImageCaches();
    auto boxes = std::make_unique<TRecordedMessageBoxes>();
    boxes_ = boxes.get();
    SetMessageBoxBackend(std::move(boxes));
  }
  void TearDown() override {
    SetMessageBoxBackend(nullptr);
    ClearImageCaches();
    RecordedDrawing::TearDown();
  }
  // Can also be called late in a test, to make a file appear that an earlier load failed to find.
  String Picture(const std::string& name, int width, int height) {
    SavePixmapPNG(*CreatePixmap(width, height), folder_.Path(name));
    return folder_.Path(name);
  }
  // The region list sits beside the picture under the same name: first the number of regions, then
  // name, x, y, width and height, each on its own line.
  String Atlas(const std::string& name, const std::string& regions) {
    folder_.Write(name + ".txt", regions);
    return Picture(name + ".png", 64, 32);
  }
  const std::vector<String>& Shown() const { return boxes_->Texts(); }

  TempFolder folder_;

 private:
  // Borrowed from the message backend, which owns the recorder until TearDown replaces it.
  TRecordedMessageBoxes* boxes_ = nullptr;
};

using Mouse = RecordedDrawing;
using KeyCharts = RecordedDrawing;

}  // namespace

TEST_F(Images, WholeImagesLoadAtOnceOrAtTheirFirstDraw) {
  const String path = Picture("a.png", 33, 21);
  const auto now = LoadImg2(path, -1, 0, 0);
  EXPECT_EQ(ImgWidth(now), 33);
  MidHandleImg(now);
  EXPECT_EQ(now->hx, 16.5f);
  // The handle kept on TImg stays 16.5, while the picture loaded at once gets whole numbers: 33 /
  // 2 gives 16 and 21 / 2 gives 10.
  EXPECT_EQ(ImageXHandle(now->image), 16);
  EXPECT_EQ(ImageYHandle(now->image), 10);
  // Whole images are not shared; loading the same path again gives a new object.
  EXPECT_NE(LoadImg2(path, -1, 0, 0), now);

  const auto lazy = LoadImg2(path, 6, 0, 1);
  EXPECT_EQ(ImgWidth(lazy), 0);
  // The size is not known yet, so the wish for a middle handle has to be kept until the draw loads
  // the picture. It then gives 16.5, without the cut seen above.
  MidHandleImg(lazy);
  SetScale(0.5f, 1);
  SetImgDrawingScale(lazy, 2);
  DrawImg(lazy, 100, 50);
  EXPECT_EQ(ImgWidth(lazy), 33);
  // A put-off whole image loads with the default flags, whatever was asked.
  EXPECT_EQ(lazy->image->Flags(), kMaskedImage | kFilteredImage);
  EXPECT_EQ(ImageXHandle(lazy->image), 16.5f);
  const auto drawn = Calls(TDrawCall::Kind::Image);
  ASSERT_EQ(drawn.size(), 1u);
  // The image's own scale multiplies the current one: 0.5 * 2 = 1 and 1 * 2 = 2.
  EXPECT_EQ(drawn[0].state.scaleX, 1);
  EXPECT_EQ(drawn[0].state.scaleY, 2);
  float sx = 0, sy = 0;
  // The draw must put the current scale back, or the image's scale would carry over to whatever is
  // drawn next.
  GetScale(sx, sy);
  EXPECT_EQ(sx, 0.5f);
  EXPECT_EQ(sy, 1);

  // A missing file stays unloaded: it measures 0 × 0 and draws nothing.
  Forget();
  const auto missing = LoadImg2(folder_.Path("none.png"), -1, 0, 0);
  EXPECT_FALSE(missing->image);
  MidHandleImg(missing);
  DrawImg(missing, 0, 0);
  EXPECT_EQ(ImgWidth(missing), 0);
  EXPECT_TRUE(Calls(TDrawCall::Kind::Image).empty());

  // Drawing does not try the file again each frame, whether it was loaded at once or put off;
  // an explicit reload does.
  const auto putOff = LoadImg2(folder_.Path("later.png"), -1, 0, 1);
  DrawImg(putOff, 0, 0);
  EXPECT_FALSE(putOff->image);
  // Both files exist from here on, so a draw that tried again would succeed and be noticed.
  Picture("none.png", 4, 3);
  Picture("later.png", 4, 3);
  for (const auto& image : {missing, putOff}) {
    DrawImg(image, 0, 0);
    EXPECT_FALSE(image->GetImage());
    image->Reload();
    EXPECT_EQ(ImgWidth(image), 4);
  }
}

TEST_F(Images, AtlasRegionsAreSharedAndFoundInAnyCase) {
  // The list mixes line endings, and Green has a name but no numbers, so the lookup of "green"
  // below finds nothing.
  const String path = Atlas("gfx", "3\nRed\n0\n0\n32\n32\r\nBlue\n32\n0\n32\n32\nGreen\n");
  const auto red = LoadImg2(path + "|red", -1, 0, 0);
  ASSERT_TRUE(red);
  EXPECT_EQ(red->name, String("RED"));
  // The same object comes back although path and name differ in case and the name has spaces round
  // it.
  EXPECT_EQ(LoadImg(path.Upper(), " RED ", -1, 0, 0), red);
  // Only the part between the first and second bar names the region; "x" is ignored.
  const auto blue = LoadImg2(path + "|Blue|x", -1, 0, 0);
  EXPECT_EQ(blue->x, 32);
  EXPECT_EQ(ImgHeight(blue), 32);
  EXPECT_FALSE(LoadImg2(path + "|green", -1, 0, 0));
  // The atlas is held once, however many of its regions were asked for.
  EXPECT_EQ(imgTextures->Count(), 1);
  MidHandleImg(blue);
  EXPECT_EQ(blue->hx, 16);
  DrawImg(blue, 10, 10);
  ASSERT_EQ(Calls(TDrawCall::Kind::Image).size(), 1u);
  // A bar at the end names a whole image whose path holds the bar.
  EXPECT_EQ(LoadImg2(path + "|", -1, 0, 0)->url, path + "|");
  // The null object draws nothing and measures 0.
  DrawImg(nullptr, 0, 0);
  SetImgHandle(nullptr, 1, 1);
  MidHandleImg(nullptr);
  EXPECT_EQ(ImgWidth(nullptr), 0);
}

TEST_F(Images, PutOffAtlasesGetTheirPictureAtTheFirstDraw) {
  const String lazyPath = Atlas("lazy", "1\nChip\n0\n0\n16\n16\n");
  const auto chip = LoadImg2(lazyPath + "|chip", 6, 0, 1);
  // The region list is read at once and only the picture waits, which is why the chip already
  // measures 16.
  EXPECT_FALSE(getImgTexture(lazyPath)->img);
  EXPECT_EQ(ImgWidth(chip), 16);
  DrawImg(chip, 0, 0);
  EXPECT_TRUE(getImgTexture(lazyPath)->img);
  EXPECT_EQ(Calls(TDrawCall::Kind::Image).size(), 1u);

  const String queuedPath = Atlas("queued", "1\nTile\n0\n0\n8\n8\n");
  const auto tile = LoadImg2(queuedPath + "|tile", -1, 1, 0);
  EXPECT_EQ(globalResourceList->Count(), 1);
  // Drawn while still in the queue, the tile loads its atlas itself and does not wait for
  // LoadWaitingResources. The count of 2 includes the chip's draw above.
  DrawImg(tile, 0, 0);
  EXPECT_EQ(Calls(TDrawCall::Kind::Image).size(), 2u);
}

TEST_F(Images, MissingAtlasesAndQueuedImagesAreReported) {
  const String missing = folder_.Path("none.png");
  EXPECT_FALSE(LoadImg2(missing + "|a", -1, 0, 0));
  // A failed atlas is not remembered as known: the second request reports it again.
  EXPECT_FALSE(LoadImg2(missing + "|a", -1, 0, 0));
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0], "TEXTURE FILE NOT FOUND: " + missing);

  const auto queued = LoadImg2(Picture("q.png", 5, 7), -1, 1, 0);
  // The handle is asked for before the picture exists and applied when the queue is loaded: 5 / 2
  // is cut to 2.
  MidHandleImg(queued);
  const auto broken = LoadImg2(folder_.Path("broken.png"), -1, 1, 0);
  // LoadWaitingResources prints its progress, and its heading must count both queued images, the
  // broken one included.
  testing::internal::CaptureStdout();
  LoadWaitingResources();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("=============================================\n       RESOURCES: 2\n"),
            std::string::npos);
  EXPECT_EQ(ImgWidth(queued), 5);
  EXPECT_EQ(ImageXHandle(queued->image), 2);
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_EQ(Shown()[2], "NO IMAGE (LoadResource): " + folder_.Path("broken.png"));
  EXPECT_FALSE(broken->image);
}

TEST_F(Mouse, ReadsTheLayoutPositionButtonsAndWheel) {
  TMouse state;
  // With the special graphics flag set, 171 is taken off x, so this is the layout's left edge; an
  // x of 100 gives -71 further down.
  InputEvents::MovePointer(171, 10);
  InputEvents::PressButton(kMouseLeft);
  InputEvents::ReleaseButton(kMouseLeft);
  InputEvents::BeginInputFrame();
  InputEvents::PressButton(kMouseLeft);
  InputEvents::Wheel(2);
  // The flag is global, so it is set for the update alone and cannot affect later steps or tests.
  isSpecialGraphicsOpen = 1;
  state.update();
  isSpecialGraphicsOpen = 0;
  EXPECT_EQ(state.x, 0);
  EXPECT_EQ(state.y, 10);
  // Both clicks count, the one before BeginInputFrame too. The second has not been released, so
  // the button is also held.
  EXPECT_EQ(state.leftPressed, 2);
  EXPECT_EQ(state.leftHolded, 1);
  EXPECT_EQ(state.z, 2);
  EXPECT_EQ(state.vz, 2);
  InputEvents::MovePointer(100, 10);
  isSpecialGraphicsOpen = 1;
  state.update();
  isSpecialGraphicsOpen = 0;
  EXPECT_EQ(state.x, -71);
  EXPECT_EQ(state.vx, -71);
  // The earlier update used up the presses; without a new one the count is back to 0.
  EXPECT_EQ(state.leftPressed, 0);
  state.clear();
  // clear moves the pointer outside the layout, so nothing there counts as touched.
  EXPECT_EQ(state.inRect(-2000, -2000, 4000, 4000), 1);
  EXPECT_EQ(state.inRect(0, 0, 1024, 768), 0);
  EXPECT_EQ(state.leftHolded, 0);
  state.update();
  // The flag is off, so x is 100; the step of 1100 shows that clear had put the pointer at -1000.
  EXPECT_EQ(state.vx, 1100);
}

TEST_F(Mouse, RectanglesIncludeTheirEdges) {
  TMouse state;
  const std::vector<std::tuple<float, float, int>> points = {
      {10, 10, 1}, {30, 30, 1}, {30, 10, 1}, {30.5f, 10, 0}, {9.9f, 20, 0}};
  for (const auto& [x, y, inside] : points) {
    state.x = x;
    state.y = y;
    EXPECT_EQ(state.inDim(*CreateDim(10, 10, 20, 20, 0, 0, 0, 0, 0)), inside) << x << "," << y;
  }
  state.x = 12.9f;
  EXPECT_EQ(state.GetX(), 12);
  state.x = -0.5f;
  // Cutting goes towards zero, so -0.5 gives 0 where rounding down would give -1.
  EXPECT_EQ(state.GetX(), 0);
}

TEST_F(KeyCharts, RectanglesAndScaleChartsDrawTheirLines) {
  // A scale other than 1 is set on purpose, to show that DrawDimRect draws at scale 1 whatever was
  // current.
  SetScale(3, 3);
  // With no width or height there is no outline to draw, so a single rectangle marks the point; a
  // sized one gets four lines.
  auto dot = CreateDim(5, 6, 0, 0, 0, 90, 90, 0, 0);
  dot->DrawDimRect();
  const auto rects = Calls(TDrawCall::Kind::Rect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x, 5);
  EXPECT_EQ(rects[0].state.scaleX, 1);
  CreateDim(0, 0, 10, 10, 0, 0, 0, 0, 0)->DrawDimRect();
  EXPECT_EQ(Calls(TDrawCall::Kind::Line).size(), 4u);
  Forget();
  const auto transform =
      CreateTransform({CreateTFR(1, 1, 0, 0), CreateTFR(2, 0, 0, 0.5f), CreateTFR(1, 1, 0, 1)});
  transform->Draw(10.7f, 0, 200, 100);
  const auto lines = Calls(TDrawCall::Kind::Line);
  // Three keys leave two gaps, and each gap has one line for either scale.
  ASSERT_EQ(lines.size(), 4u);
  // The 10.7 is cut to 10 and the middle key lies at half of 200, so the first line ends at 10 +
  // 100 = 110.
  EXPECT_EQ(lines[0].x + lines[0].width, 110);
  EXPECT_EQ(lines[0].y, 25);
  EXPECT_EQ(lines[0].state.red, 255);
  EXPECT_EQ(lines[1].state.green, 255);
  Forget();
  transform->DrawSolid(0, 0, 200, 100);
  EXPECT_EQ(Calls(TDrawCall::Kind::Line)[0].y, 0);
  Forget();
  // A transform without keys draws its one rectangle and no lines.
  TTransform().Draw(0, 0, 10, 10);
  EXPECT_EQ(Calls(TDrawCall::Kind::Rect).size(), 1u);
  EXPECT_TRUE(Calls(TDrawCall::Kind::Line).empty());
}
