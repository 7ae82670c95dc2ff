/*
 * Opens and closes the graphics mode, maps virtual coordinates to pixels and runs the frame
 * boundary. The mode, mapping and clear colour live in the shared renderer, while the title, icon,
 * frame rate and flip hook are kept here so that they outlast a window. Opening a mode resets the
 * mapping to one unit per pixel, so a virtual resolution, viewport or origin has to be set
 * afterwards. Flip ends a frame: it draws what is collected, presents it, waits, and then takes in
 * the next frame's input.
 */
#include "platform/graphics/graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/failure.h"
#include "platform/gfx/input_state.h"
#include "platform/gfx/renderer.h"
#include "platform/graphics/pixmap.h"
#include "platform/input/input_events.h"

using gfx::Renderer;

namespace {

std::function<void()>& FlipHook() {
  static std::function<void()> hook;
  return hook;
}

String& Title() {
  static String title = "Velmora";
  return title;
}

TFramePacer& Pacer() {
  static TFramePacer pacer;
  return pacer;
}

TPixmapPtr& Icon() {
  static TPixmapPtr icon;
  return icon;
}

// Used by Flip even when no mode has been opened, hence the starting value.
int& Hertz() {
  static int hertz = 60;
  return hertz;
}

}  // namespace

// The base behaviour reports the new position straight to the input events; no system pointer is
// moved.
void TDrawBackend::WarpPointer(int x, int y) {
  InputEvents::MovePointer(x, y);
}

bool TNullDrawBackend::OpenMode(int width, int height, bool fullScreen, int& outWidth,
                                int& outHeight, String&) {
  // A windowed size is at least 1 × 1, so a request of 0 × -5 opens as 1 × 1. Opening cannot fail
  // here, so the cause is left unset.
  outWidth = fullScreen ? desktopWidth_ : std::max(width, 1);
  outHeight = fullScreen ? desktopHeight_ : std::max(height, 1);
  // Nothing stands in for a window's focus: the program counts as active.
  InputEvents::FocusGained();
  return true;
}

bool TNullDrawBackend::DesktopSize(int& width, int& height) {
  width = desktopWidth_;
  height = desktopHeight_;
  return true;
}

void UseDrawBackend(std::unique_ptr<TDrawBackend> backend) {
  Renderer().SetBackend(std::move(backend));
}

TDrawBackend& CurrentDrawBackend() {
  return Renderer().Backend();
}

void SetFlipHook(std::function<void()> hook) {
  // Replaces the hook before it; an empty function turns it off, as Flip tests for one.
  FlipHook() = std::move(hook);
}

void Graphics(const TGraphicsModeRequest& request) {
  auto& renderer = Renderer();
  // What was collected belongs to the old mode and is drawn before that is replaced.
  renderer.Flush();
  int width = 0, height = 0;
  String cause;
  if (!renderer.Backend().OpenMode(request.width, request.height, request.fullScreen, width, height,
                                   cause)) {
    // Marked closed before Fail, so that whatever runs while the program ends finds no open mode.
    // The steps below count on Fail not returning.
    renderer.open = false;
    Fail(cause);
  }
  renderer.Backend().SetTitle(Title());
  // A new mode may be a new window, which has no icon of its own.
  if (Icon()) renderer.Backend().SetIcon(*Icon());
  renderer.open = true;
  // The size the back end reports, not the one requested: in full screen they can differ.
  renderer.pixelWidth = width;
  renderer.pixelHeight = height;
  renderer.virtualWidth = static_cast<float>(width);
  renderer.virtualHeight = static_cast<float>(height);
  renderer.viewX = renderer.viewY = 0;
  renderer.viewWidth = width;
  renderer.viewHeight = height;
  renderer.originX = renderer.originY = 0;
  Hertz() = request.hertz;
}

void Graphics(int width, int height, bool fullScreen) {
  // The rate is not carried over from the mode before: it returns to the request's default of 60.
  Graphics(TGraphicsModeRequest{.width = width, .height = height, .fullScreen = fullScreen});
}

void EndGraphics() {
  auto& renderer = Renderer();
  renderer.Flush();
  // Closes just an open mode, so a second call does not close it twice.
  if (renderer.open) renderer.Backend().CloseMode();
  renderer.open = false;
}

bool GraphicsOpen() {
  return Renderer().open;
}

int GraphicsWidth() {
  // The renderer keeps the last size after closing, so the open flag decides, not the size.
  return Renderer().open ? Renderer().pixelWidth : 0;
}

int GraphicsHeight() {
  return Renderer().open ? Renderer().pixelHeight : 0;
}

int DesktopWidth() {
  int width = 0, height = 0;
  return Renderer().Backend().DesktopSize(width, height) ? width : 640;
}

int DesktopHeight() {
  int width = 0, height = 0;
  return Renderer().Backend().DesktopSize(width, height) ? height : 480;
}

void SetAppTitle(const String& title) {
  // Kept even without a window; Graphics hands it to the next one.
  Title() = title;
  if (Renderer().open) Renderer().Backend().SetTitle(title);
}

const String& GetAppTitle() {
  return Title();
}

void SetAppIcon(const String& path) {
  // A failed load also forgets the icon before it. An open window is then not told and later
  // windows get none.
  Icon() = LoadPixmap(path);
  if (Icon() && Renderer().open) Renderer().Backend().SetIcon(*Icon());
}

void Flip() {
  auto& renderer = Renderer();
  renderer.Flush();
  if (renderer.open) {
    TDrawCall call;
    call.kind = TDrawCall::Kind::Flip;
    call.state = renderer.state;
    renderer.Backend().Record(call);
    renderer.Backend().Present();
  }
  // Paced with or without a window. A stepped clock does not wait, so its frames run as fast as
  // they can.
  if (auto& clock = CurrentClock(); !clock.IsStepped()) Pacer().Wait(clock, Hertz());
  ClockFlip();
  // The frame boundary: taps of the last frame are let go, then the script and the window
  // bring this frame's events.
  InputEvents::BeginInputFrame();
  gfx::Input().frameBoundary = false;
  if (FlipHook()) FlipHook()();
  PollSystem();
}

void Cls() {
  auto& renderer = Renderer();
  if (renderer.open) {
    TDrawCall call;
    call.kind = TDrawCall::Kind::Clear;
    call.state = renderer.state;
    renderer.Backend().Record(call);
  }
  // Reached without an open mode too; just the record above depends on one.
  renderer.Clear();
}

void SetClsColor(int red, int green, int blue) {
  auto& renderer = Renderer();
  renderer.clsRed = std::clamp(red, 0, 255);
  renderer.clsGreen = std::clamp(green, 0, 255);
  renderer.clsBlue = std::clamp(blue, 0, 255);
}

void GetClsColor(int& red, int& green, int& blue) {
  const auto& renderer = Renderer();
  red = renderer.clsRed;
  green = renderer.clsGreen;
  blue = renderer.clsBlue;
}

void SetVirtualResolution(float width, float height) {
  // Written as !(width > 0) so that NaN is refused along with zero and negatives. MoveVirtualMouse
  // divides by these values.
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return;
  auto& renderer = Renderer();
  // Quads collected so far were meant for the old resolution and are drawn under it. The viewport
  // keeps its numbers, which now count in the new units.
  renderer.Flush();
  renderer.virtualWidth = width;
  renderer.virtualHeight = height;
}

float VirtualResolutionWidth() {
  return Renderer().virtualWidth;
}

float VirtualResolutionHeight() {
  return Renderer().virtualHeight;
}

void SetViewport(int x, int y, int width, int height) {
  auto& renderer = Renderer();
  renderer.viewX = x;
  renderer.viewY = y;
  // A negative size becomes an empty viewport; the position may lie anywhere.
  renderer.viewWidth = std::max(width, 0);
  renderer.viewHeight = std::max(height, 0);
}

void GetViewport(int& x, int& y, int& width, int& height) {
  const auto& renderer = Renderer();
  x = renderer.viewX;
  y = renderer.viewY;
  width = renderer.viewWidth;
  height = renderer.viewHeight;
}

void SetOrigin(float x, float y) {
  Renderer().originX = x;
  Renderer().originY = y;
}

void GetOrigin(float& x, float& y) {
  x = Renderer().originX;
  y = Renderer().originY;
}

float VirtualMouseX() {
  const auto& renderer = Renderer();
  // With 1920 pixels across and a virtual width of 1280, a mouse at pixel 960 is at 640. The lower
  // bound of 1 prevents a division by zero when there is no pixel width.
  return static_cast<float>(gfx::Input().mouseX) * renderer.virtualWidth /
         static_cast<float>(std::max(renderer.pixelWidth, 1));
}

float VirtualMouseY() {
  const auto& renderer = Renderer();
  return static_cast<float>(gfx::Input().mouseY) * renderer.virtualHeight /
         static_cast<float>(std::max(renderer.pixelHeight, 1));
}

// The inverse of VirtualMouseX and VirtualMouseY, rounded to the nearest pixel: 100 at a virtual
// width of 1280 on 1920 pixels goes to pixel 150. The origin is not added, so a position read from
// those two can be passed back as it is.
void MoveVirtualMouse(float x, float y) {
  auto& renderer = Renderer();
  const float fx = static_cast<float>(renderer.pixelWidth) / renderer.virtualWidth;
  const float fy = static_cast<float>(renderer.pixelHeight) / renderer.virtualHeight;
  renderer.Backend().WarpPointer(static_cast<int>(std::lround(x * fx)),
                                 static_cast<int>(std::lround(y * fy)));
}

void ShowMouse() {
  Renderer().Backend().SetPointerVisible(true);
}

void HideMouse() {
  Renderer().Backend().SetPointerVisible(false);
}
