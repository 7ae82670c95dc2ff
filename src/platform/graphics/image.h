#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"
#include "platform/graphics/pixmap.h"

/// Image flags as the game passes them. -1 asks for the defaults, masked and filtered.
inline constexpr int kMaskedImage = 1;
inline constexpr int kFilteredImage = 2;
inline constexpr int kMipmappedImage = 4;
inline constexpr int kDefaultImageFlags = -1;

namespace gfx {
struct TPagePlace;
}

/// A picture ready to draw: one or more frames of the same size (the cells of a sheet), a
/// handle (the point placed at the drawing position; top-left unless set) and its flags.
/// Masked pictures without an alpha channel have the pixels of the mask colour made
/// transparent; filtered pictures are smoothed when scaled, the others show sharp pixels;
/// mip-mapped pictures also stay smooth when drawn much smaller. An image can be made before
/// any window exists and lives on across mode switches: its pixels are kept on a shared
/// texture page, and the page is uploaded to whichever window is open.
class TImage {
 public:
  /// Room for the frames; their pixels are undefined until each is set.
  TImage(int width, int height, int frames, int flags);
  ~TImage();
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Frames() const { return static_cast<int>(frames_.size()); }
  int Flags() const { return flags_; }
  float HandleX() const { return handleX_; }
  float HandleY() const { return handleY_; }
  void SetHandle(float x, float y) {
    handleX_ = x;
    handleY_ = y;
  }
  /// Where a frame's pixels lie on the texture pages.
  const gfx::TPagePlace& Place(int frame) const;
  /// Replaces a frame's pixels (the pixmap must be the image's size).
  void SetFrame(int frame, const TPixmap& pixels);

 private:
  int width_;
  int height_;
  int flags_;
  float handleX_ = 0;
  float handleY_ = 0;
  std::vector<std::unique_ptr<gfx::TPagePlace>> frames_;
};

using TImagePtr = std::shared_ptr<TImage>;

/// Loads a picture file; none when it cannot be read.
TImagePtr LoadImage(const String& path, int flags = kDefaultImageFlags);
TImagePtr LoadImage(const TPixmap& pixmap, int flags = kDefaultImageFlags);
/// Loads a sheet of `count` cells of cellWidth × cellHeight, read left to right and top to
/// bottom from cell `first`.
TImagePtr LoadAnimImage(const String& path, int cellWidth, int cellHeight, int first, int count,
                        int flags = kDefaultImageFlags);
TImagePtr LoadAnimImage(const TPixmap& pixmap, int cellWidth, int cellHeight, int first, int count,
                        int flags = kDefaultImageFlags);
/// A blank (transparent) image.
TImagePtr CreateImage(int width, int height, int frames = 1, int flags = kDefaultImageFlags);

/// The sizes of no image are 0.
int ImageWidth(const TImagePtr& image);
int ImageHeight(const TImagePtr& image);
int ImageFrames(const TImagePtr& image);
void SetImageHandle(const TImagePtr& image, float x, float y);
/// The handle at the middle, each half in whole pixels (33 wide gives 16).
void MidHandleImage(const TImagePtr& image);
float ImageXHandle(const TImagePtr& image);
float ImageYHandle(const TImagePtr& image);

/// Draws a frame with its handle at (x, y) under the current drawing state. Drawing no image,
/// or a frame it does not have, draws nothing.
void DrawImage(const TImagePtr& image, float x, float y, int frame = 0);
/// Draws a frame stretched to width × height.
void DrawImageRect(const TImagePtr& image, float x, float y, float width, float height,
                   int frame = 0);
/// Draws the source rectangle (sx, sy, sw, sh) of a frame stretched to width × height, with
/// the point (handleX, handleY) of the drawn rectangle at (x, y).
void DrawSubImageRect(const TImagePtr& image, float x, float y, float width, float height, float sx,
                      float sy, float sw, float sh, float handleX = 0, float handleY = 0,
                      int frame = 0);
