#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/page_set.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"

namespace gfx {

/// A point of a shape in its own units, relative to the shape's top-left corner, and where it
/// samples the pages.
struct TCorner {
  float x, y;
  float u, v;
};

/// The drawing front end: the drawing state, the mapping of virtual coordinates to pixels,
/// and the batch of quads being collected. A batch is handed to the back end when the clip
/// rectangle or the blend family changes (the shade blend is the one family of its own), when
/// the frame is cleared or shown, and when it is full. Every other change of state, picture or
/// page travels with the vertices, so a frame of pictures, glyphs and particles in alpha and
/// light blending is usually one call.
class TRenderer {
 public:
  TRenderer();

  TDrawState state;
  float originX = 0, originY = 0;
  float virtualWidth = 1024, virtualHeight = 768;
  int viewX = 0, viewY = 0, viewWidth = 1024, viewHeight = 768;
  int clsRed = 0, clsGreen = 0, clsBlue = 0;
  int maskRed = 0, maskGreen = 0, maskBlue = 0;
  int pixelWidth = 1024, pixelHeight = 768;
  bool open = false;

  TDrawBackend& Backend() { return *backend_; }
  void SetBackend(std::unique_ptr<TDrawBackend> backend);
  /// Whether the back end keeps a record of the drawing calls (asked once, when it is set).
  bool WantsRecords() const { return wantsRecords_; }

  /// Adds a quad of four corners (top-left, top-right, bottom-right, bottom-left) placed at
  /// (x, y) under the handle, scale and rotation given, sampling the tile.
  void AddQuad(const TCorner (&corners)[4], float x, float y, float handleX, float handleY,
               const TTile& tile, int sampling, bool snap = false);
  /// The transform of a local point of a shape to pixels.
  void ToPixels(float localX, float localY, float x, float y, float handleX, float handleY,
                float& outX, float& outY) const;
  /// The white tile for untextured shapes.
  const TTile& White() const { return white_; }

  /// Hands the batch collected to the back end. The hook set here runs first, at every flush,
  /// so that pictures given places while the batch was collected get their pixels before any
  /// quad samples them.
  void Flush();
  void SetBeforeFlush(void (*hook)()) { beforeFlush_ = hook; }
  void Clear();
  const TPixelRect& ClipRect() const;

 private:
  /// The placement of one shape: the drawing state's scale and rotation, worked out once so
  /// that each corner costs a few multiplications.
  struct TPlacement {
    float x, y, handleX, handleY;
    float scaleX, scaleY, cos, sin, toPixelsX, toPixelsY;
    void Apply(float localX, float localY, float& outX, float& outY) const;
  };
  TPlacement Placement(float x, float y, float handleX, float handleY) const;
  /// The same, from the clip and scale to pixels as they stand (the caller has refreshed them).
  TPlacement PlacementAsRefreshed(float x, float y, float handleX, float handleY) const;

  /// What the clip rectangle and the scale to pixels are made from; they are worked out again
  /// only when one of these has changed since the last quad.
  struct TFrameKey {
    int viewX, viewY, viewWidth, viewHeight, pixelWidth, pixelHeight;
    float virtualWidth, virtualHeight;
    bool operator==(const TFrameKey&) const = default;
  };
  void Refresh() const;

  std::unique_ptr<TDrawBackend> backend_;
  bool wantsQuads_ = false;
  bool wantsRecords_ = false;
  /// The batch: room for the most quads a batch holds, made once.
  std::unique_ptr<TVertex[]> vertices_;
  std::size_t vertexCount_ = 0;
  mutable TFrameKey key_{};
  mutable bool keyed_ = false;
  mutable TPixelRect clip_;
  mutable float toPixelsX_ = 1, toPixelsY_ = 1;
  TPixelRect batchClip_;
  bool batchShade_ = false;
  void (*beforeFlush_)() = nullptr;
  TTile white_;
};

TRenderer& Renderer();

}  // namespace gfx
