#include <gtest/gtest.h>

#include "app/system/graphics_mode.h"
#include "app/system/letterbox.h"
#include "app/system/settings.h"
#include "framework/input/mouse.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input_events.h"

namespace {

// In every mode a pointer over the layout's left edge reads x 0, and over the canvas's
// centre it reads (512, 384): mouse coordinates are layout coordinates.
class MouseMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDrawBackend(std::make_unique<TNullDrawBackend>());
    InputEvents::ResetInput();
    mouse = std::make_shared<TMouse>();
  }
  void TearDown() override {
    SetAspectResolution(1024, 768, 0);  // the plain canvas, with no letterbox origin left
    EndGraphics();
    UseDrawBackend(nullptr);
    InputEvents::ResetInput();
    isSpecialGraphicsOpen = 0;
  }
  // The pointer at a pixel of the graphics area, read as the frame reads it.
  void PointAt(int x, int y) {
    // The frame flip places the layout on the canvas before each frame.
    SetAspectOrigin(isSpecialGraphicsOpen != 0 ? 171.0f : 0.0f, 0);
    InputEvents::MovePointer(x, y);
    mouse->update();
  }
};

TEST_F(MouseMapping, TheLargeWindowMapsPixelsOneToOne) {
  Settings::FullScreen = 0;
  InitGraphics();
  ASSERT_EQ(GraphicsWidth(), 1366);
  PointAt(171, 0);
  EXPECT_FLOAT_EQ(mouse->x, 0);
  EXPECT_FLOAT_EQ(mouse->y, 0);
  PointAt(683, 384);
  EXPECT_FLOAT_EQ(mouse->x, 512);
  EXPECT_FLOAT_EQ(mouse->y, 384);
}

TEST_F(MouseMapping, FullScreenMapsThroughTheCanvas) {
  Settings::FullScreen = 1;
  InitGraphics();
  ASSERT_EQ(isSpecialGraphicsOpen, 1);
  const float scale = static_cast<float>(GraphicsWidth()) / 1366;
  PointAt(static_cast<int>(171 * scale + 0.5f), static_cast<int>(AspectOriginY * scale + 0.5f));
  EXPECT_NEAR(mouse->x, 0, 1.5f);
  EXPECT_NEAR(mouse->y, 0, 1.5f);
}

TEST_F(MouseMapping, TheSmallWindowScalesTheCanvasIntoIt) {
  // What the window opener does on a desktop narrower than 1366 pixels.
  Graphics(1024, 768, false);
  SetAspectResolution(1366, 768, 3);
  isSpecialGraphicsOpen = 1;
  const float scale = 1024.0f / 1366;
  PointAt(static_cast<int>(171 * scale + 0.5f), static_cast<int>(128.25f * scale + 0.5f));
  EXPECT_NEAR(mouse->x, 0, 1.5f);
  EXPECT_NEAR(mouse->y, 0, 1.5f);
  PointAt(512, 384);  // the window's centre is the layout's centre
  EXPECT_NEAR(mouse->x, 512, 1.5f);
  EXPECT_NEAR(mouse->y, 384, 1.5f);
}

}  // namespace
