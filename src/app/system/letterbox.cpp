/*
 * Fits a canvas of fixed size into whatever area is open, keeping its proportions and centring it.
 * `SetAspectResolution` works out the scale and stores the canvas size and origin; the other calls
 * use these to convert between canvas coordinates and those of the whole area, borders included.
 * It therefore has to run before them, and again after the graphics are reopened at another size.
 */
#include "app/system/letterbox.h"

#include "platform/core/math.h"
#include "platform/graphics/graphics.h"

float AspectWidth = 0;
float AspectHeight = 0;
int AspectMode = 0;
int AspectBorderRed = 0;
int AspectBorderGreen = 0;
int AspectBorderBlue = 0;

namespace {

bool HasFlag(int flag) {
  return (AspectMode & flag) != 0;
}

// Clears the frame in the border colour, keeping the clear colour as it was.
void ClearInBorderColour() {
  int red = 0;
  int green = 0;
  int blue = 0;
  GetClsColor(red, green, blue);
  SetClsColor(AspectBorderRed, AspectBorderGreen, AspectBorderBlue);
  Cls();
  SetClsColor(red, green, blue);
}

void ViewportOnCanvas() {
  SetViewport(Int(AspectOriginX), Int(AspectOriginY), Int(AspectWidth), Int(AspectHeight));
}

}  // namespace

int SetAspectResolution(float width, float height, int mode) {
  // Mode 1 keeps the mode already in force and only refits the canvas.
  if (mode != 1) AspectMode = mode;
  if (AspectMode == 0) {
    AspectOriginX = 0;
    AspectOriginY = 0;
    AspectWidth = width;
    AspectHeight = height;
    SetVirtualResolution(width, height);
    SetViewport(0, 0, Int(Ceil(width)), Int(Ceil(height)));
    SetOrigin(0, 0);
    return 0;
  }
  const float areaWidth = static_cast<float>(GraphicsWidth());
  const float areaHeight = static_cast<float>(GraphicsHeight());
  AspectWidth = width;
  AspectHeight = height;
  // The smaller ratio is taken so that both sides fit. A 1024 x 768 canvas in a 1366 x 768 area
  // has ratios 1.33 and 1, giving scale 1 and borders left and right.
  float scale = areaWidth / width < areaHeight / height ? areaWidth / width : areaHeight / height;
  if (HasFlag(Letterbox::kWholeScale)) {
    // A ratio of 2.6 becomes 2. Below 1 the scale is held at 1, so the canvas is then larger than
    // the area and its origin goes negative.
    scale = Floor(scale);
    if (scale < 1) scale = 1;
  }
  // The area's size in canvas units; what exceeds the canvas is border, split evenly between the
  // two sides.
  const float virtualWidth = areaWidth / scale;
  const float virtualHeight = areaHeight / scale;
  AspectOriginX = (virtualWidth - width) * 0.5f;
  AspectOriginY = (virtualHeight - height) * 0.5f;
  if (HasFlag(Letterbox::kWholeScale)) {
    AspectOriginX = Floor(AspectOriginX);
    AspectOriginY = Floor(AspectOriginY);
  }
  SetVirtualResolution(virtualWidth, virtualHeight);
  if (HasFlag(Letterbox::kClipBorders)) {
    // The borders have to be cleared before the viewport narrows to the canvas, as clearing
    // reaches only the viewport.
    ClearInBorderColour();
    ViewportOnCanvas();
  } else {
    SetViewport(0, 0, Int(Ceil(virtualWidth)), Int(Ceil(virtualHeight)));
  }
  SetOrigin(AspectOriginX, AspectOriginY);
  return 0;
}

int SetAspectColor(int red, int green, int blue) {
  AspectBorderRed = red;
  AspectBorderGreen = green;
  AspectBorderBlue = blue;
  return 0;
}

int AspectCls() {
  if (HasFlag(Letterbox::kClipBorders)) {
    // The viewport is opened to the whole area for the border clear, then narrowed so that the
    // final `Cls` paints only the canvas in the normal clear colour. The extra unit covers a
    // fractional edge.
    SetViewport(0, 0, Int(Ceil(VirtualResolutionWidth())) + 1,
                Int(Ceil(VirtualResolutionHeight())) + 1);
    ClearInBorderColour();
    ViewportOnCanvas();
  }
  Cls();
  return 0;
}

int SwitchAspectMode(int mode) {
  return SetAspectResolution(AspectWidth, AspectHeight, mode);
}

int SetAspectOrigin(float x, float y) {
  SetOrigin(x + AspectOriginX, y + AspectOriginY);
  return 0;
}

int GetAspectOrigin(float& x, float& y) {
  GetOrigin(x, y);
  x -= AspectOriginX;
  y -= AspectOriginY;
  return 0;
}

// Cuts the rectangle to the canvas, since a viewport ignores the drawing origin and could reach
// into the borders. With a 1024-wide canvas at origin 171, x -20 and width 100 give a right edge
// of 251 and a left edge held at 171, so the width becomes 80.
int SetAspectViewport(int x, int y, int width, int height) {
  const float right = x + width + AspectOriginX < AspectOriginX + AspectWidth
                          ? x + width + AspectOriginX
                          : AspectOriginX + AspectWidth;
  const float bottom = y + height + AspectOriginY < AspectOriginY + AspectHeight
                           ? y + height + AspectOriginY
                           : AspectOriginY + AspectHeight;
  const int left = Int(x + AspectOriginX > AspectOriginX ? x + AspectOriginX : AspectOriginX);
  const int top = Int(y + AspectOriginY > AspectOriginY ? y + AspectOriginY : AspectOriginY);
  SetViewport(left, top, Int(right - static_cast<float>(left)),
              Int(bottom - static_cast<float>(top)));
  return 0;
}

// Only the position is converted; the size is in the same units either way. After a cut it returns
// the visible rectangle, not the one that was asked for.
int GetAspectViewport(int& x, int& y, int& width, int& height) {
  GetViewport(x, y, width, height);
  x = Int(static_cast<float>(x) - AspectOriginX);
  y = Int(static_cast<float>(y) - AspectOriginY);
  return 0;
}

int MoveAspectMouse(float x, float y) {
  MoveVirtualMouse(x + AspectOriginX, y + AspectOriginY);
  return 0;
}

float AspectResolutionWidth() {
  return AspectWidth;
}

float AspectResolutionHeight() {
  return AspectHeight;
}
