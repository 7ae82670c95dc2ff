/*
 * Opens the screen or window and chooses how the layout is fitted into it, then offers helpers for
 * drawing state and viewports. Both ways of opening first create the graphics and then, where
 * scaling applies, call `SetAspectResolution`, which measures the opened area and so has to come
 * second. The values in `OpenedGraphics` steer the windowed path and are stored by
 * `AppOpenGraphics` before it opens anything.
 */
#include "app/system/graphics_mode.h"

#include "app/system/letterbox.h"
#include "app/system/settings.h"
#include "framework/core/letterbox.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"

namespace OpenedGraphics {

int DeviceWidth = 0;
int DeviceHeight = 0;
int WindowWidth = 1366;
int WindowHeight = 768;
int VirtualWidth = 1024;
int VirtualHeight = 768;
int FullScreen = 0;
int Stretched = 0;
int SideBordersVisible = 0;
int isInitialized = 0;

}  // namespace OpenedGraphics

namespace {

constexpr int kCanvasWidth = 1366;
constexpr int kCanvasHeight = 768;
constexpr int kLayoutWidth = 1024;
constexpr int kLayoutHeight = 768;
constexpr int kHertz = 60;
// Letterboxed, with the borders cleared and drawing clipped to the canvas.
constexpr int kCanvasMode = 3;
// Letterboxed, borders left alone.
constexpr int kLayoutMode = 2;

void OpenWindow(int width, int height) {
  Graphics({.width = width, .height = height, .fullScreen = false, .hertz = kHertz});
}

}  // namespace

int InitGraphics() {
  // Only 1 means full screen; any other value from an edited file opens the window.
  if (Settings::FullScreen == 1) {
    AppOpenGraphics_FullScreen();
  } else {
    AppOpenGraphics_Windowed();
  }
  return 0;
}

int AppOpenGraphics_FullScreen() {
  // The desktop's size is asked for too, so that a window system that does not honour the
  // full-screen request still gets a window that covers the screen.
  Graphics(
      {.width = DesktopWidth(), .height = DesktopHeight(), .fullScreen = true, .hertz = kHertz});
  // The whole canvas is fitted, not just the layout, so full-width art stays visible. On a 1920 x
  // 1080 screen the width decides: the scale is 1920 / 1366, about 1.406.
  SetAspectResolution(kCanvasWidth, kCanvasHeight, kCanvasMode);
  isSpecialGraphicsOpen = 1;
  return 0;
}

int AppOpenGraphics_Windowed() {
  isSpecialGraphicsOpen = 0;
  // A desktop exactly 1366 wide still counts as wide enough for the large window.
  const bool narrowDesktop = DesktopWidth() < kCanvasWidth;
  if (OpenedGraphics::Stretched == 0) {
    if (narrowDesktop) {
      OpenWindow(kLayoutWidth, kLayoutHeight);
      // The wide canvas is shrunk into the 1024 x 768 window: the scale is about 0.75, which
      // leaves borders above and below.
      SetAspectResolution(kCanvasWidth, kCanvasHeight, kCanvasMode);
      isSpecialGraphicsOpen = 1;
    } else {
      OpenWindow(OpenedGraphics::WindowWidth, OpenedGraphics::WindowHeight);
      // The layout is fitted at scale 1 into the default 1366 x 768 window, which puts its origin
      // at (1366 - 1024) / 2 = 171. The mode without clipping is needed here because full-width
      // art is drawn into the 171 pixels on each side.
      SetAspectResolution(kLayoutWidth, kLayoutHeight, kLayoutMode);
    }
  } else if (narrowDesktop) {
    OpenWindow(kLayoutWidth, kLayoutHeight);
  } else {
    OpenWindow(OpenedGraphics::VirtualWidth, OpenedGraphics::VirtualHeight);
    // Mode 0 makes the layout fill the window, with no borders and the origin at 0.
    SetAspectResolution(kLayoutWidth, kLayoutHeight, 0);
  }
  return 0;
}

int AppOpenGraphics(int windowWidth, int windowHeight, int layoutWidth, int layoutHeight,
                    int fullScreen, int stretched) {
  OpenedGraphics::DeviceWidth = DesktopWidth();
  OpenedGraphics::DeviceHeight = DesktopHeight();
  OpenedGraphics::WindowWidth = windowWidth;
  OpenedGraphics::WindowHeight = windowHeight;
  OpenedGraphics::VirtualWidth = layoutWidth;
  OpenedGraphics::VirtualHeight = layoutHeight;
  OpenedGraphics::Stretched = stretched;
  // Any nonzero value means full screen here, while `InitGraphics` accepts only 1.
  if (fullScreen != 0) {
    AppOpenGraphics_FullScreen();
  } else {
    AppOpenGraphics_Windowed();
  }
  OpenedGraphics::FullScreen = fullScreen;
  OpenedGraphics::isInitialized = 1;
  return 0;
}

int DrawStandardSettings() {
  SetScale(1, 1);
  SetRotation(0);
  SetAlpha(1);
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  return 0;
}

void DrawBlackRect(float x, float y, float width, float height, float alpha) {
  SetColor(0, 0, 0);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(alpha);
  DrawRect(x, y, width, height);
}

// Gives the layout's width, 1024 by default, and not the width of the window or screen; layout
// code can use it whatever the scale.
int GetGraphicsWidth() {
  return OpenedGraphics::GetScreenWidth();
}

int GetGraphicsHeight() {
  return OpenedGraphics::GetScreenHeight();
}

int SetFullViewPort() {
  // Far larger than the 1366 x 768 canvas, so it takes in the side areas as well as the layout.
  SetViewport(0, 0, 5000, 5000);
  return 0;
}

int SetAppViewPort(int x, int y, int width, int height) {
  SetViewport(x, y, width, height);
  return 0;
}

// Takes x in layout coordinates and shifts it to the canvas, so x 0 becomes 171.
// `GetAppViewPortEditor` takes the same shift off again, so a saved viewport can be restored
// through this pair.
int SetAppViewPortEditor(int x, int y, int width, int height) {
  SetViewport(x + kLayoutXOnCanvas, y, width, height);
  return 0;
}

int GetAppViewPort(int& x, int& y, int& width, int& height) {
  GetViewport(x, y, width, height);
  return 0;
}

int GetAppViewPortEditor(int& x, int& y, int& width, int& height) {
  GetViewport(x, y, width, height);
  x -= kLayoutXOnCanvas;
  return 0;
}

// Any nonzero setting turns to 0, so an odd value from an edited file is normalised by the first
// switch. The graphics are then reopened at once.
int GraphicsSwitchFullScreen() {
  Settings::FullScreen = Settings::FullScreen == 0 ? 1 : 0;
  InitGraphics();
  return 0;
}

int GraphicsSwitchStretched() {
  Settings::Stretched = Settings::Stretched == 0 ? 1 : 0;
  InitGraphics();
  return 0;
}

int GraphicsInitialized() {
  return OpenedGraphics::isInitialized;
}
