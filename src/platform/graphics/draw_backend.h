#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/string.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/pixmap.h"

class TImage;

namespace gfx {
class TPageSet;

/// One corner of a quad as the batcher streams it: pixel position, texel position on a page,
/// the straight colour and alpha, and how the fragment is blended and sampled.
struct TVertex {
  float x, y;
  float u, v;
  std::uint8_t red, green, blue, alpha;
  std::uint8_t layer;
  std::uint8_t blend;
  /// 0 sharp pixels, 1 filtered, 2 filtered and mip-mapped.
  std::uint8_t sampling;
  /// The kind of page the layer is one of (TPageKind).
  std::uint8_t kind;
  /// The texels the fragment may sample: the tile, and its padding toward a neighbour tile.
  std::uint16_t minU, minV, maxU, maxV;
};

/// A pixel rectangle of the graphics area, top-left origin.
struct TPixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const TPixelRect&) const = default;
};
}  // namespace gfx

/// One call of the drawing interface as the recording back end keeps it: what was drawn, where
/// (in virtual units, before the origin), and the drawing state at the time.
struct TDrawCall {
  enum class Kind { Clear, Image, Rect, Line, Text, Flip };
  Kind kind = Kind::Clear;
  const TImage* image = nullptr;
  int frame = 0;
  float x = 0, y = 0, width = 0, height = 0;
  /// For pictures: the part of the frame drawn and the handle it was drawn with (the image's
  /// own, or the one given with a sub-rectangle).
  float sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
  float imageHandleX = 0, imageHandleY = 0;
  String text;
  TDrawState state;
  float originX = 0, originY = 0;
};

/// Where drawing goes. The front end turns every drawing call into quads, packs them into
/// batches and hands each batch over; a back end shows them (OpenGL, in a window or offscreen),
/// or throws them away (the null back end), or also keeps a record of the calls (recording).
class TDrawBackend {
 public:
  virtual ~TDrawBackend() = default;
  /// Opens the mode and answers the graphics area's size in pixels; false with a cause when
  /// it cannot.
  virtual bool OpenMode(int width, int height, bool fullScreen, int& outWidth, int& outHeight,
                        String& cause) = 0;
  virtual void CloseMode() = 0;
  virtual void SetTitle(const String&) {}
  virtual void SetIcon(const TPixmap&) {}
  virtual void Clear(const gfx::TPixelRect& area, float red, float green, float blue) = 0;
  /// Draws quads (four vertices each) clipped to the area, with the shade blend or not.
  virtual void DrawQuads(gfx::TPageSet& pages, const gfx::TVertex* vertices, int quads,
                         const gfx::TPixelRect& clip, bool shade) = 0;
  virtual void Present() = 0;
  /// Brings the back end's copy of the pages up to date now, and fits its room to the pages
  /// in use, so that the room of pages given back is free before new pictures come.
  virtual void FitPages(gfx::TPageSet&) {}
  /// Brings the back end's copy of the pages up to date now, its room growing if need be.
  virtual void UploadPages(gfx::TPageSet&) {}
  /// Reads pixels of the frame being drawn; false where nothing is drawn.
  virtual bool ReadPixels(const gfx::TPixelRect&, TPixmap&) { return false; }
  /// With capture on, each frame is read back as it is shown, for screenshots of what the
  /// player saw (the frame being drawn after a flip starts undefined).
  virtual void SetFrameCapture(bool) {}
  virtual TPixmapPtr CapturedFrame() const { return nullptr; }
  /// Whether quads are worth making (false for back ends that show nothing).
  virtual bool WantsQuads() const { return false; }
  virtual void Record(const TDrawCall&) {}
  /// Whether Record keeps anything (false: the calls are not even made up).
  virtual bool WantsRecords() const { return false; }
  /// Takes the window's pending events into the input state.
  virtual void PumpEvents() {}
  /// Moves the pointer to a pixel of the graphics area.
  virtual void WarpPointer(int x, int y);
  virtual void SetPointerVisible(bool) {}
  /// The desktop's size; false where no display can be asked.
  virtual bool DesktopSize(int& width, int& height) = 0;
  /// The number of batches handed over since the mode opened.
  int DrawCallCount() const { return drawCalls_; }
  void CountDrawCall() { ++drawCalls_; }
  void ResetDrawCallCount() { drawCalls_ = 0; }

 private:
  int drawCalls_ = 0;
};

/// Draws nothing; the graphics area is the size asked for, full screen the desktop's size
/// (1366 × 768 unless set).
class TNullDrawBackend : public TDrawBackend {
 public:
  bool OpenMode(int width, int height, bool fullScreen, int& outWidth, int& outHeight,
                String& cause) override;
  void CloseMode() override {}
  void Clear(const gfx::TPixelRect&, float, float, float) override {}
  void DrawQuads(gfx::TPageSet&, const gfx::TVertex*, int, const gfx::TPixelRect&, bool) override {}
  void Present() override {}
  bool DesktopSize(int& width, int& height) override;
  void SetDesktopSize(int width, int height) {
    desktopWidth_ = width;
    desktopHeight_ = height;
  }

 private:
  int desktopWidth_ = 1366;
  int desktopHeight_ = 768;
};

/// The null back end that also keeps every drawing call, for tests that check what was drawn.
class TRecordingDrawBackend : public TNullDrawBackend {
 public:
  void Record(const TDrawCall& call) override { calls_.push_back(call); }
  bool WantsRecords() const override { return true; }
  const std::vector<TDrawCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<TDrawCall> calls_;
};

/// The real back end: OpenGL 3.3 core through SDL, in a window, full screen or offscreen
/// (SDL_VIDEODRIVER=offscreen needs no display).
std::unique_ptr<TDrawBackend> MakeOpenGLDrawBackend();

/// Puts a back end in place of the current one (closing any open mode); none restores the
/// OpenGL back end. Loaded images and fonts stay valid.
void UseDrawBackend(std::unique_ptr<TDrawBackend> backend);
TDrawBackend& CurrentDrawBackend();

/// Runs at every flip after the frame was shown and before the next frame's events are taken:
/// the test rig's per-frame script. None removes it.
void SetFlipHook(std::function<void()> hook);
