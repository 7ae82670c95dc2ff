/*
 * Keeps the current drawing state in the one object that Renderer() returns, and draws rectangles
 * and lines with it. The setters bring most values into range as they store them, so the drawing
 * code can use them unchecked. A shape is first offered to the back end as a record, then handed
 * to the renderer as a quad that takes its look from the state at that moment. State must
 * therefore be set before the shape it is meant for.
 */
#include "platform/graphics/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/renderer.h"

using gfx::Renderer;

void SetColor(int red, int green, int blue) {
  auto& state = Renderer().state;
  state.red = std::clamp(red, 0, 255);
  state.green = std::clamp(green, 0, 255);
  state.blue = std::clamp(blue, 0, 255);
}

void GetColor(int& red, int& green, int& blue) {
  const auto& state = Renderer().state;
  red = state.red;
  green = state.green;
  blue = state.blue;
}

void SetAlpha(float alpha) {
  // NaN reads as nothing drawn rather than as an undefined amount.
  Renderer().state.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float GetAlpha() {
  return Renderer().state.alpha;
}

// Going through the number means that an enum value cast from a bad integer also ends up as
// Blend::Alpha.
void SetBlend(Blend blend) {
  SetBlend(static_cast<int>(blend));
}

void SetBlend(int blend) {
  Renderer().state.blend = blend >= 1 && blend <= 5 ? static_cast<Blend>(blend) : Blend::Alpha;
}

Blend GetBlend() {
  return Renderer().state.blend;
}

void SetRotation(float degrees) {
  Renderer().state.rotation = std::isfinite(degrees) ? degrees : 0.0f;
}

float GetRotation() {
  return Renderer().state.rotation;
}

void SetScale(float x, float y) {
  auto& state = Renderer().state;
  state.scaleX = std::isfinite(x) ? x : 0.0f;
  state.scaleY = std::isfinite(y) ? y : 0.0f;
}

void GetScale(float& x, float& y) {
  x = Renderer().state.scaleX;
  y = Renderer().state.scaleY;
}

void SetHandle(float x, float y) {
  Renderer().state.handleX = x;
  Renderer().state.handleY = y;
}

void GetHandle(float& x, float& y) {
  x = Renderer().state.handleX;
  y = Renderer().state.handleY;
}

// The mask colour sits on the renderer itself, outside TDrawState, so saving and restoring the
// drawing state leaves it as it is.
void SetMaskColor(int red, int green, int blue) {
  auto& renderer = Renderer();
  renderer.maskRed = std::clamp(red, 0, 255);
  renderer.maskGreen = std::clamp(green, 0, 255);
  renderer.maskBlue = std::clamp(blue, 0, 255);
}

void GetMaskColor(int& red, int& green, int& blue) {
  const auto& renderer = Renderer();
  red = renderer.maskRed;
  green = renderer.maskGreen;
  blue = renderer.maskBlue;
}

// A negative width becomes 0, while NaN or infinity falls back to the default of 1.
void SetLineWidth(float width) {
  Renderer().state.lineWidth = std::isfinite(width) ? std::max(width, 0.0f) : 1.0f;
}

float GetLineWidth() {
  return Renderer().state.lineWidth;
}

TDrawState GetDrawState() {
  return Renderer().state;
}

// Restoring goes through the setters, so a state filled in by hand gets the same clamping as
// separate calls.
void SetDrawState(const TDrawState& state) {
  SetColor(state.red, state.green, state.blue);
  SetAlpha(state.alpha);
  SetBlend(state.blend);
  SetRotation(state.rotation);
  SetScale(state.scaleX, state.scaleY);
  SetHandle(state.handleX, state.handleY);
  SetLineWidth(state.lineWidth);
}

// Repeats the checks of the single setters with one renderer look-up, so a change to a setter's
// limits has to be made here too. Handle and line width keep their values.
void SetPictureState(float scaleX, float scaleY, float alpha, float rotation, int blend, int red,
                     int green, int blue) {
  auto& state = Renderer().state;
  state.scaleX = std::isfinite(scaleX) ? scaleX : 0.0f;
  state.scaleY = std::isfinite(scaleY) ? scaleY : 0.0f;
  state.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
  state.rotation = std::isfinite(rotation) ? rotation : 0.0f;
  state.blend = blend >= 1 && blend <= 5 ? static_cast<Blend>(blend) : Blend::Alpha;
  state.red = std::clamp(red, 0, 255);
  state.green = std::clamp(green, 0, 255);
  state.blue = std::clamp(blue, 0, 255);
}

namespace {

void Record(TDrawCall::Kind kind, float x, float y, float width, float height) {
  auto& renderer = Renderer();
  // Nothing is built unless a mode is open and the back end keeps records, which spares ordinary
  // drawing the copy of the whole state.
  if (!renderer.open || !renderer.WantsRecords()) return;
  TDrawCall call;
  call.kind = kind;
  call.x = x;
  call.y = y;
  call.width = width;
  call.height = height;
  call.state = renderer.state;
  call.originX = renderer.originX;
  call.originY = renderer.originY;
  renderer.Backend().Record(call);
}

}  // namespace

void DrawRect(float x, float y, float width, float height) {
  auto& renderer = Renderer();
  Record(TDrawCall::Kind::Rect, x, y, width, height);
  const auto& white = renderer.White();
  // All four corners name the same texel of the white tile, so the fill is even and its colour
  // comes from the state alone.
  const float u = 2, v = 2;
  const gfx::TCorner corners[4] = {
      {0, 0, u, v}, {width, 0, u, v}, {width, height, u, v}, {0, height, u, v}};
  renderer.AddQuad(corners, x, y, renderer.state.handleX, renderer.state.handleY, white, 0);
}

void DrawLine(float x1, float y1, float x2, float y2) {
  auto& renderer = Renderer();
  // The record holds the second end as an offset, which may be negative: a line from x = 10 to x =
  // 4 has width -6.
  Record(TDrawCall::Kind::Line, x1, y1, x2 - x1, y2 - y1);
  // The ends go through the drawing transform; the width is in pixels, across the line.
  float ax, ay, bx, by;
  // Both ends are placed from the first point, so rotation and scale turn and stretch the line
  // about that point, shifted by the handle.
  const float hx = renderer.state.handleX, hy = renderer.state.handleY;
  renderer.ToPixels(0, 0, x1, y1, hx, hy, ax, ay);
  renderer.ToPixels(x2 - x1, y2 - y1, x1, y1, hx, hy, bx, by);
  float dx = bx - ax, dy = by - ay;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length > 0) {
    dx /= length;
    dy /= length;
  } else {
    // A line of no length has no direction, so it is taken as horizontal; with the half pixel
    // added at each end it becomes a dot one pixel long.
    dx = 1;
    dy = 0;
  }
  const float half = renderer.state.lineWidth * 0.5f;
  // This is the direction turned a quarter and scaled to half the width. A horizontal line of
  // width 3 gives (0, 1.5), so its edges lie 1.5 pixels to either side.
  const float nx = -dy * half, ny = dx * half;
  // The corners are pixels already: hand them over in virtual units, untransformed.
  const float fx = renderer.virtualWidth / static_cast<float>(renderer.pixelWidth);
  // With a virtual height of 600 on 1200 pixels the factor is 0.5, so pixel 300 is passed as 150.
  const float fy = renderer.virtualHeight / static_cast<float>(renderer.pixelHeight);
  // Half a pixel along the line at each end, so a line covers the pixels of both ends.
  const float ex = dx * 0.5f, ey = dy * 0.5f;
  const float u = 2, v = 2;
  const gfx::TCorner corners[4] = {{(ax - ex + nx) * fx, (ay - ey + ny) * fy, u, v},
                                   {(bx + ex + nx) * fx, (by + ey + ny) * fy, u, v},
                                   {(bx + ex - nx) * fx, (by + ey - ny) * fy, u, v},
                                   {(ax - ex - nx) * fx, (ay - ey - ny) * fy, u, v}};
  // The ends were already transformed by ToPixels, so rotation, scale and origin are neutralised
  // for this one quad, or they would apply twice. Colour, alpha and blend stay in force.
  const TDrawState saved = renderer.state;
  const float ox = renderer.originX, oy = renderer.originY;
  renderer.state.rotation = 0;
  renderer.state.scaleX = renderer.state.scaleY = 1;
  renderer.originX = renderer.originY = 0;
  renderer.AddQuad(corners, 0, 0, 0, 0, renderer.White(), 0);
  // Putting everything back keeps the neutral values from leaking into whatever is drawn next.
  renderer.state = saved;
  renderer.originX = ox;
  renderer.originY = oy;
}
