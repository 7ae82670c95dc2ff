/*
 * Turns shapes given in virtual coordinates into pixel-space quads and hands them to the back end
 * in batches. Callers set the public drawing state first, and AddQuad copies what it needs into
 * the vertices, so later changes of state leave collected quads alone. The clip rectangle and
 * pixel scale are cached and renewed by Refresh, while the batch keeps the clip and shade flag it
 * was started with. Flush draws the batch and only then lets the page set reuse removed places.
 */
#include "platform/gfx/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace gfx {
namespace {

constexpr std::size_t kMaxBatchQuads = 16384;

// Clamping first matters because the cast alone would wrap: 300 would become 44 instead of 255.
std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

/// The sine and cosine of an angle in degrees, both from one reduction, with the same values
/// as Sin and Cos (exact at the quarter turns).
void SinCos(float degrees, float& sine, float& cosine) {
  // As fmod gives it: a few turns come off one by one, each step exact in double; only the
  // sign of a zero may differ, and zero is tested by value.
  double reduced = static_cast<double>(degrees);
  // Within this range at most three steps are needed: 1439 goes to 1079, 719, then 359. NaN fails
  // both comparisons and goes to fmod.
  if (reduced > -1440.0 && reduced < 1440.0) {
    while (reduced >= 360.0) reduced -= 360.0;
    while (reduced <= -360.0) reduced += 360.0;
  } else {
    reduced = std::fmod(reduced, 360.0);
  }
  // Quarter turns are set by hand because sin and cos of a rounded pi leave tiny remainders, which
  // would tilt edges that should be straight.
  if (reduced == 0.0) {
    sine = 0.0f, cosine = 1.0f;
  } else if (reduced == 90.0 || reduced == -270.0) {
    sine = 1.0f, cosine = 0.0f;
  } else if (reduced == 180.0 || reduced == -180.0) {
    sine = 0.0f, cosine = -1.0f;
  } else if (reduced == 270.0 || reduced == -90.0) {
    sine = -1.0f, cosine = 0.0f;
  } else {
    const double radians = reduced * (3.14159265358979323846 / 180.0);
    sine = static_cast<float>(std::sin(radians));
    cosine = static_cast<float>(std::cos(radians));
  }
}

}  // namespace

// The two flags are read from backend_, so it must stay declared before them in the class.
TRenderer::TRenderer()
    : backend_(MakeOpenGLDrawBackend()),
      wantsQuads_(backend_->WantsQuads()),
      wantsRecords_(backend_->WantsRecords()),
      vertices_(std::make_unique<TVertex[]>(kMaxBatchQuads * 4)) {
  white_.u = 2;
  white_.v = 2;
  white_.width = 4;
  white_.height = 4;
}

// Collected quads go to the old back end, which is closed before it is replaced. Afterwards open
// is false, so AddQuad drops quads until it is set again. Null selects the OpenGL back end.
void TRenderer::SetBackend(std::unique_ptr<TDrawBackend> backend) {
  Flush();
  if (open) backend_->CloseMode();
  open = false;
  backend_ = backend ? std::move(backend) : MakeOpenGLDrawBackend();
  wantsQuads_ = backend_->WantsQuads();
  wantsRecords_ = backend_->WantsRecords();
}

void TRenderer::Refresh() const {
  const TFrameKey now{viewX,      viewY,       viewWidth,    viewHeight,
                      pixelWidth, pixelHeight, virtualWidth, virtualHeight};
  // Without keyed_, a first call whose inputs equalled the zeroed key would skip the work.
  if (keyed_ && now == key_) return;
  key_ = now;
  keyed_ = true;
  toPixelsX_ = static_cast<float>(pixelWidth) / virtualWidth;
  toPixelsY_ = static_cast<float>(pixelHeight) / virtualHeight;
  const float fx = toPixelsX_, fy = toPixelsY_;
  // Both edges are rounded, not the width, so adjoining views share an edge. With 1920 pixels for
  // 1024 units, a view at 1 of width 1 covers pixels 2 to 4, and a view at 2 starts at 4.
  int x0 = static_cast<int>(std::lround(viewX * fx));
  int y0 = static_cast<int>(std::lround(viewY * fy));
  int x1 = static_cast<int>(std::lround((static_cast<float>(viewX) + viewWidth) * fx));
  int y1 = static_cast<int>(std::lround((static_cast<float>(viewY) + viewHeight) * fy));
  x0 = std::clamp(x0, 0, pixelWidth);
  y0 = std::clamp(y0, 0, pixelHeight);
  // The lower bound is the clamped x0, so a view off the screen or of negative width gives an
  // empty rectangle, not a negative one.
  x1 = std::clamp(x1, x0, pixelWidth);
  y1 = std::clamp(y1, y0, pixelHeight);
  clip_ = {x0, y0, x1 - x0, y1 - y0};
}

TRenderer::TPlacement TRenderer::Placement(float x, float y, float handleX, float handleY) const {
  Refresh();
  return PlacementAsRefreshed(x, y, handleX, handleY);
}

TRenderer::TPlacement TRenderer::PlacementAsRefreshed(float x, float y, float handleX,
                                                      float handleY) const {
  float sine = 0.0f, cosine = 1.0f;
  if (state.rotation != 0) SinCos(state.rotation, sine, cosine);
  return {.x = x + originX,
          .y = y + originY,
          .handleX = handleX,
          .handleY = handleY,
          .scaleX = state.scaleX,
          .scaleY = state.scaleY,
          .cos = cosine,
          .sin = sine,
          .toPixelsX = toPixelsX_,
          .toPixelsY = toPixelsY_};
}

// The order is handle, scale, rotation, position, then pixels. With handle (16, 16), scale 2 and
// 90 degrees, local (32, 16) lands 32 virtual units below the position. Rotating before the pixel
// scale applies keeps shapes right when the two axes scale differently.
void TRenderer::TPlacement::Apply(float localX, float localY, float& outX, float& outY) const {
  const float sx = (localX - handleX) * scaleX;
  const float sy = (localY - handleY) * scaleY;
  outX = (x + sx * cos - sy * sin) * toPixelsX;
  outY = (y + sx * sin + sy * cos) * toPixelsY;
}

void TRenderer::ToPixels(float localX, float localY, float x, float y, float handleX, float handleY,
                         float& outX, float& outY) const {
  Placement(x, y, handleX, handleY).Apply(localX, localY, outX, outY);
}

const TPixelRect& TRenderer::ClipRect() const {
  Refresh();
  return clip_;
}

void TRenderer::AddQuad(const TCorner (&corners)[4], float x, float y, float handleX, float handleY,
                        const TTile& tile, int sampling, bool snap) {
  if (!open || !wantsQuads_) return;
  // Everything that is the same for the four corners is read and worked out once: the clip
  // and scale to pixels, the placement, and the colour and sampling every vertex shares.
  Refresh();
  const int blend = static_cast<int>(state.blend);
  const bool shade = blend == static_cast<int>(Blend::Shade);
  // This must run before the batch fields change, since Flush draws with the old values.
  if (vertexCount_ != 0 && (shade != batchShade_ || !(clip_ == batchClip_))) Flush();
  batchShade_ = shade;
  batchClip_ = clip_;
  const float rotation = state.rotation;
  const TPlacement placement = PlacementAsRefreshed(x, y, handleX, handleY);
  float px[4], py[4];
  for (int i = 0; i < 4; ++i) placement.Apply(corners[i].x, corners[i].y, px[i], py[i]);
  // The top-left corner's rounding shifts all four corners, so the size is kept: edges at 10.4 and
  // 30.9 move to 10 and 30.5.
  if (snap && rotation == 0) {
    const float dx = std::round(px[0]) - px[0];
    const float dy = std::round(py[0]) - py[0];
    for (int i = 0; i < 4; ++i) {
      px[i] += dx;
      py[i] += dy;
    }
  }
  // Rounded half away from zero, as lround does: for a value in 0–255 the part below the
  // whole number is exact, so comparing it with one half decides. (NaN counts as 0.)
  const float alpha = state.alpha > 0.0f ? std::min(state.alpha, 1.0f) : 0.0f;
  // Alpha 0.5 gives 127.5, which becomes 128.
  const float scaled = alpha * 255;
  int rounded = static_cast<int>(scaled);
  if (scaled - static_cast<float>(rounded) >= 0.5f) ++rounded;
  const std::uint8_t red = Byte(state.red), green = Byte(state.green), blue = Byte(state.blue);
  const auto opacity = static_cast<std::uint8_t>(rounded);
  const auto layer = static_cast<std::uint8_t>(tile.layer);
  const auto kind = static_cast<std::uint8_t>(tile.kind);
  const auto family = static_cast<std::uint8_t>(blend);
  const auto filter = static_cast<std::uint8_t>(sampling);
  // These bounds limit sampling to the piece plus its reach: u 4, width 504, no reach left and 4
  // right give 4 to 512.
  const auto minU = static_cast<std::uint16_t>(tile.u - tile.reachLeft);
  const auto minV = static_cast<std::uint16_t>(tile.v - tile.reachTop);
  const auto maxU = static_cast<std::uint16_t>(tile.u + tile.width + tile.reachRight);
  const auto maxV = static_cast<std::uint16_t>(tile.v + tile.height + tile.reachBottom);
  const auto tileU = static_cast<float>(tile.u), tileV = static_cast<float>(tile.v);
  // Each vertex is written whole, once.
  TVertex* out = vertices_.get() + vertexCount_;
  for (int i = 0; i < 4; ++i) {
    out[i] = TVertex{.x = px[i],
                     .y = py[i],
                     .u = corners[i].u + tileU,
                     .v = corners[i].v + tileV,
                     .red = red,
                     .green = green,
                     .blue = blue,
                     .alpha = opacity,
                     .layer = layer,
                     .blend = family,
                     .sampling = filter,
                     .kind = kind,
                     .minU = minU,
                     .minV = minV,
                     .maxU = maxU,
                     .maxV = maxV};
  }
  vertexCount_ += 4;
  // Flushing as soon as the buffer fills guarantees room for the next quad.
  if (vertexCount_ >= kMaxBatchQuads * 4) Flush();
}

// The hook runs even for an empty batch, and must not call Flush unguarded, as that would call the
// hook again without end. Quads collected are discarded if the renderer is no longer open.
void TRenderer::Flush() {
  if (beforeFlush_) beforeFlush_();
  if (vertexCount_ == 0) {
    Pages().ReleaseRemoved();
    return;
  }
  if (open) {
    backend_->CountDrawCall();
    backend_->DrawQuads(Pages(), vertices_.get(), static_cast<int>(vertexCount_ / 4), batchClip_,
                        batchShade_);
  }
  vertexCount_ = 0;
  Pages().ReleaseRemoved();
}

// Flushing first keeps earlier quads beneath the clear, and releases removed places even when
// closed.
void TRenderer::Clear() {
  Flush();
  if (!open) return;
  backend_->Clear(ClipRect(), clsRed / 255.0f, clsGreen / 255.0f, clsBlue / 255.0f);
}

TRenderer& Renderer() {
  static TRenderer renderer;
  return renderer;
}

}  // namespace gfx
