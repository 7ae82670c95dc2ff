#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/string.h"

/// A picture in memory: width × height pixels of 8-bit red, green, blue and alpha, not
/// premultiplied. Pixels are read and written as 0xAARRGGBB; a position outside the picture
/// reads 0 and writes nothing. A pixmap is what a picture file decodes into, what an image is
/// made from, what the screen is read back into, and what is written out as PNG.
class TPixmap {
 public:
  TPixmap(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t ReadPixel(int x, int y) const;
  void WritePixel(int x, int y, std::uint32_t argb);
  /// Every pixel set to one value.
  void Fill(std::uint32_t argb);
  /// True when some pixel is not fully opaque (the picture has an alpha channel in use).
  bool HasAlpha() const { return hasAlpha_; }
  void SetHasAlpha(bool hasAlpha) { hasAlpha_ = hasAlpha; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  std::vector<std::uint32_t>& Pixels() { return pixels_; }
  /// A copy of a rectangle; the parts outside the picture are transparent black.
  std::shared_ptr<TPixmap> Window(int x, int y, int width, int height) const;

 private:
  int width_;
  int height_;
  bool hasAlpha_ = true;
  std::vector<std::uint32_t> pixels_;
};

using TPixmapPtr = std::shared_ptr<TPixmap>;

TPixmapPtr CreatePixmap(int width, int height);
/// Decodes a PNG, JPEG, BMP or TGA file, told apart by its content, not its name; none when
/// the file is missing or no decoder accepts it. A file the decode pool was asked for is
/// taken from it, decoded already (decode_pool.h); the pixmap may then be shared with another
/// load of the same file, so it is not to be changed.
TPixmapPtr LoadPixmap(const String& path);
/// Decodes a picture held in memory.
TPixmapPtr LoadPixmapFromMemory(const void* data, std::size_t size);
/// Writes the pixmap as a PNG file at compression level 5; false, with the file as it was, when
/// it cannot be written.
bool SavePixmapPNG(const TPixmap& pixmap, const String& path);
/// Reads back a rectangle of the frame being drawn, in pixels of the graphics area; an empty
/// pixmap of that size where the back end draws nothing.
TPixmapPtr GrabPixmap(int x, int y, int width, int height);
