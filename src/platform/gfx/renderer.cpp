#include "platform/gfx/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace gfx {
namespace {

constexpr std::size_t kMaxBatchQuads = 16384;

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

TRenderer::TRenderer() : backend_(MakeOpenGLDrawBackend()) {
  white_.u = 2;
  white_.v = 2;
  white_.width = 4;
  white_.height = 4;
  vertices_.reserve(4096);
}

void TRenderer::SetBackend(std::unique_ptr<TDrawBackend> backend) {
  Flush();
  if (open) backend_->CloseMode();
  open = false;
  backend_ = backend ? std::move(backend) : MakeOpenGLDrawBackend();
}

TRenderer::TPlacement TRenderer::Placement(float x, float y, float handleX, float handleY) const {
  const bool turned = state.rotation != 0;
  return {.x = x + originX,
          .y = y + originY,
          .handleX = handleX,
          .handleY = handleY,
          .scaleX = state.scaleX,
          .scaleY = state.scaleY,
          .cos = turned ? Cos(state.rotation) : 1.0f,
          .sin = turned ? Sin(state.rotation) : 0.0f,
          .toPixelsX = static_cast<float>(pixelWidth) / virtualWidth,
          .toPixelsY = static_cast<float>(pixelHeight) / virtualHeight};
}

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

TPixelRect TRenderer::ClipRect() const {
  const float fx = static_cast<float>(pixelWidth) / virtualWidth;
  const float fy = static_cast<float>(pixelHeight) / virtualHeight;
  int x0 = static_cast<int>(std::lround(viewX * fx));
  int y0 = static_cast<int>(std::lround(viewY * fy));
  int x1 = static_cast<int>(std::lround((static_cast<float>(viewX) + viewWidth) * fx));
  int y1 = static_cast<int>(std::lround((static_cast<float>(viewY) + viewHeight) * fy));
  x0 = std::clamp(x0, 0, pixelWidth);
  y0 = std::clamp(y0, 0, pixelHeight);
  x1 = std::clamp(x1, x0, pixelWidth);
  y1 = std::clamp(y1, y0, pixelHeight);
  return {x0, y0, x1 - x0, y1 - y0};
}

void TRenderer::AddQuad(const TCorner (&corners)[4], float x, float y, float handleX, float handleY,
                        const TTile& tile, int sampling, bool snap) {
  if (!open || !backend_->WantsQuads()) return;
  const int blend = static_cast<int>(state.blend);
  const bool shade = blend == static_cast<int>(Blend::Shade);
  const TPixelRect clip = ClipRect();
  if (!vertices_.empty() && (shade != batchShade_ || !(clip == batchClip_))) Flush();
  batchShade_ = shade;
  batchClip_ = clip;
  TVertex vertex{};
  vertex.red = Byte(state.red);
  vertex.green = Byte(state.green);
  vertex.blue = Byte(state.blue);
  vertex.alpha = static_cast<std::uint8_t>(std::lround(std::clamp(state.alpha, 0.0f, 1.0f) * 255));
  vertex.layer = static_cast<std::uint8_t>(tile.layer);
  vertex.blend = static_cast<std::uint8_t>(blend);
  vertex.sampling = static_cast<std::uint8_t>(sampling);
  vertex.minU = static_cast<std::uint16_t>(tile.u - tile.reachLeft);
  vertex.minV = static_cast<std::uint16_t>(tile.v - tile.reachTop);
  vertex.maxU = static_cast<std::uint16_t>(tile.u + tile.width + tile.reachRight);
  vertex.maxV = static_cast<std::uint16_t>(tile.v + tile.height + tile.reachBottom);
  const TPlacement placement = Placement(x, y, handleX, handleY);
  float px[4], py[4];
  for (int i = 0; i < 4; ++i) placement.Apply(corners[i].x, corners[i].y, px[i], py[i]);
  if (snap && state.rotation == 0) {
    const float dx = std::round(px[0]) - px[0];
    const float dy = std::round(py[0]) - py[0];
    for (int i = 0; i < 4; ++i) {
      px[i] += dx;
      py[i] += dy;
    }
  }
  for (int i = 0; i < 4; ++i) {
    vertex.x = px[i];
    vertex.y = py[i];
    vertex.u = corners[i].u + static_cast<float>(tile.u);
    vertex.v = corners[i].v + static_cast<float>(tile.v);
    vertices_.push_back(vertex);
  }
  if (vertices_.size() >= kMaxBatchQuads * 4) Flush();
}

void TRenderer::Flush() {
  if (vertices_.empty()) {
    Pages().ReleaseRemoved();
    return;
  }
  if (open) {
    backend_->CountDrawCall();
    backend_->DrawQuads(Pages(), vertices_.data(), static_cast<int>(vertices_.size() / 4),
                        batchClip_, batchShade_);
  }
  vertices_.clear();
  Pages().ReleaseRemoved();
}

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
