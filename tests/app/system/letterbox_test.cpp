/*
 * Checks how a fixed canvas is fitted into graphics areas of other shapes, and how viewport,
 * origin, mouse and clearing follow from that fit. A test opens an area, calls SetAspectResolution
 * with a canvas size and mode, and reads back the virtual resolution, the origin and the real
 * viewport. The area must be open first, as the fit is worked out from its size. Later tests go
 * through the window openers and settings switches, which share the same global state.
 */
#include "app/system/letterbox.h"

#include <gtest/gtest.h>

#include "app/system/graphics_mode.h"
#include "app/system/settings.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input_events.h"

namespace {

// The null back end gives a graphics area of the size asked for, on a 1366 x 768 desktop.
class Letterboxing : public ::testing::Test {
 protected:
  void SetUp() override { UseDrawBackend(std::make_unique<TNullDrawBackend>()); }
  void TearDown() override {
    // Graphics end while their back end is still installed. The globals below would otherwise
    // carry one test's fit into the next.
    EndGraphics();
    UseDrawBackend(nullptr);
    AspectMode = 0;
    AspectOriginX = AspectOriginY = 0;
    isSpecialGraphicsOpen = 0;
  }
  void Area(int width, int height) { Graphics(width, height, false); }
  void ExpectViewport(int x, int y, int width, int height) {
    int vx = 0, vy = 0, vw = 0, vh = 0;
    GetViewport(vx, vy, vw, vh);
    EXPECT_EQ(vx, x);
    EXPECT_EQ(vy, y);
    EXPECT_EQ(vw, width);
    EXPECT_EQ(vh, height);
  }
};

struct TFitCase {
  int areaWidth, areaHeight, mode;
  float virtualWidth, virtualHeight, originX, originY;
  int viewX, viewY, viewWidth, viewHeight;
};

TEST_F(Letterboxing, TheCanvasFillsTheAreaInOneDirectionAndIsCentredInTheOther) {
  // Mode 3 fits the width: for 1440 x 900 the virtual height is 1366 * 900 / 1440 = 853.75, and
  // the spare 85.75 is halved to an origin of 42.875, cut to 42 for the viewport. Mode 2 leaves
  // the viewport on the full area, borders included. Mode 5 does not scale, so a smaller area
  // gives a negative origin: (1024 - 1366) / 2 = -171.
  const TFitCase cases[] = {
      {1440, 900, 3, 1366, 853.75f, 0, 42.875f, 0, 42, 1366, 768},
      {1280, 800, 3, 1366, 853.75f, 0, 42.875f, 0, 42, 1366, 768},
      {1920, 1080, 3, 1366, 768.375f, 0, 0.1875f, 0, 0, 1366, 768},
      {1024, 768, 3, 1366, 1024.5f, 0, 128.25f, 0, 128, 1366, 768},
      {1366, 768, 2, 1366, 768, 171, 0, 0, 0, 1366, 768},  // canvas 1024 x 768, below
      {1600, 900, 5, 1600, 900, 117, 66, 117, 66, 1366, 768},
      {1024, 600, 5, 1024, 600, -171, -84, -171, -84, 1366, 768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.areaWidth << "x" << c.areaHeight << " mode " << c.mode);
    Area(c.areaWidth, c.areaHeight);
    const float canvasWidth = c.mode == 2 ? 1024 : 1366;
    SetAspectResolution(canvasWidth, 768, c.mode);
    EXPECT_FLOAT_EQ(VirtualResolutionWidth(), c.virtualWidth);
    EXPECT_FLOAT_EQ(VirtualResolutionHeight(), c.virtualHeight);
    EXPECT_FLOAT_EQ(AspectOriginX, c.originX);
    EXPECT_FLOAT_EQ(AspectOriginY, c.originY);
    ExpectViewport(c.viewX, c.viewY, c.viewWidth, c.viewHeight);
    float x = 0, y = 0;
    GetOrigin(x, y);
    EXPECT_FLOAT_EQ(x, c.originX);
    EXPECT_FLOAT_EQ(y, c.originY);
  }
}

TEST_F(Letterboxing, ModeOneKeepsTheStoredMode) {
  Area(1440, 900);
  SetAspectResolution(1366, 768, 3);
  SetAspectResolution(1366, 768, 1);
  EXPECT_EQ(AspectMode, 3);
  EXPECT_FLOAT_EQ(AspectOriginY, 42.875f);
  ExpectViewport(0, 42, 1366, 768);
}

TEST_F(Letterboxing, ThePlainModeIsTheCanvasItself) {
  Area(1440, 900);
  // The virtual width keeps its fraction, but the viewport needs whole pixels and takes 1024, not
  // 1023.
  SetAspectResolution(1023.5f, 768, 0);
  EXPECT_FLOAT_EQ(VirtualResolutionWidth(), 1023.5f);
  EXPECT_EQ(AspectOriginX, 0);
  ExpectViewport(0, 0, 1024, 768);
}

TEST_F(Letterboxing, ViewportsAndOriginAreInCanvasCoordinates) {
  Area(1440, 900);
  SetAspectResolution(1366, 768, 3);
  // The part outside the canvas is cut off: starting at -10 with a size of 100 leaves 90 from the
  // canvas edge, which lies at y 42 in the area.
  SetAspectViewport(-10, -10, 100, 100);
  ExpectViewport(0, 42, 90, 90);
  int x = 0, y = 0, width = 0, height = 0;
  GetAspectViewport(x, y, width, height);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);  // 42 - 42.875, toward zero
  SetAspectOrigin(171, 0);
  float ox = 0, oy = 0;
  GetOrigin(ox, oy);
  EXPECT_FLOAT_EQ(ox, 171);
  EXPECT_FLOAT_EQ(oy, 42.875f);
  GetAspectOrigin(ox, oy);
  EXPECT_FLOAT_EQ(ox, 171);
  EXPECT_FLOAT_EQ(oy, 0);
}

TEST_F(Letterboxing, TheMouseIsReadAndMovedOnTheCanvas) {
  Area(1366, 768);
  SetAspectResolution(1024, 768, 2);
  // Canvas x 0 lies behind the left border of (1366 - 1024) / 2 = 171, so the virtual mouse reads
  // 171.
  MoveAspectMouse(0, 10);
  EXPECT_FLOAT_EQ(VirtualMouseX(), 171);
  EXPECT_FLOAT_EQ(AspectMouseX(), 0);
  EXPECT_FLOAT_EQ(AspectMouseY(), 10);
}

TEST_F(Letterboxing, TheLargeWindowPutsTheLayoutAtCanvasX171WithoutTheWideFlag) {
  Settings::FullScreen = 0;
  InitGraphics();
  EXPECT_EQ(GraphicsWidth(), 1366);
  EXPECT_EQ(GraphicsHeight(), 768);
  EXPECT_EQ(isSpecialGraphicsOpen, 0);
  EXPECT_FLOAT_EQ(AspectOriginX, 171);

  Settings::FullScreen = 7;  // an edited file: only 1 means full screen
  InitGraphics();
  EXPECT_EQ(isSpecialGraphicsOpen, 0);

  Settings::FullScreen = 1;
  InitGraphics();
  EXPECT_EQ(isSpecialGraphicsOpen, 1);
  EXPECT_FLOAT_EQ(AspectOriginX, 0);
  EXPECT_EQ(OpenedGraphics::isInitialized, 0);  // only the uncalled opener sets it
}

TEST_F(Letterboxing, ClearingWithClippedBordersClearsTheAreaInTheBorderColourThenTheCanvas) {
  auto backend = std::make_unique<TRecordingDrawBackend>();
  // The recorder belongs to the graphics layer after the move; this pointer holds until TearDown
  // removes the back end.
  const auto* recorded = backend.get();
  UseDrawBackend(std::move(backend));
  Area(1440, 900);
  SetAspectColor(0, 0, 255);
  SetClsColor(10, 20, 30);
  SetAspectResolution(1366, 768, 3);
  const auto before = recorded->Calls().size();
  AspectCls();
  EXPECT_EQ(recorded->Calls().size() - before, 2u);
  int red = 0, green = 0, blue = 0;
  GetClsColor(red, green, blue);
  EXPECT_EQ(blue, 30);  // the clear colour is kept
  ExpectViewport(0, 42, 1366, 768);
  SwitchAspectMode(2);  // the borders are left alone: one clear
  const auto plain = recorded->Calls().size();
  AspectCls();
  EXPECT_EQ(recorded->Calls().size() - plain, 1u);
  EXPECT_EQ(AspectResolutionWidth(), 1366);
  // TearDown does not reset the border colour, so the test does it here.
  SetAspectColor(0, 0, 0);
}

TEST_F(Letterboxing, TheUncalledOpenerStoresItsSizesAndTheSwitchesFlipTheSettings) {
  AppOpenGraphics(1366, 768, 1024, 768, 0, 0);
  EXPECT_EQ(OpenedGraphics::isInitialized, 1);
  EXPECT_EQ(OpenedGraphics::FullScreen, 0);
  EXPECT_EQ(OpenedGraphics::DeviceWidth, 1366);
  EXPECT_EQ(GetGraphicsWidth(), 1024);
  EXPECT_EQ(GraphicsInitialized(), 1);
  OpenedGraphics::isInitialized = 0;

  Settings::FullScreen = 0;
  GraphicsSwitchFullScreen();
  EXPECT_EQ(Settings::FullScreen, 1);
  EXPECT_EQ(isSpecialGraphicsOpen, 1);
  GraphicsSwitchStretched();  // the window opener does not read it
  EXPECT_EQ(Settings::Stretched, 1);
  Settings::Stretched = 0;

  // The editor's x is relative to the 1024 layout. The plain viewport adds its border, 10 + 171 =
  // 181, and the editor's getter takes it off again.
  SetAppViewPortEditor(10, 20, 30, 40);
  int x = 0, y = 0, width = 0, height = 0;
  GetAppViewPort(x, y, width, height);
  EXPECT_EQ(x, 181);
  GetAppViewPortEditor(x, y, width, height);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(height, 40);
}

}  // namespace
