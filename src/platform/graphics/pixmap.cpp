/*
 * Turns encoded picture bytes into flat arrays of 0xAARRGGBB pixels and back into PNG, and copies
 * the drawn frame into the same form. Loading goes from a path to the decode pool or a decoder;
 * bytes in memory pass through an SDL surface, which is converted to one pixel layout and then
 * freed. Saving reorders the pixels into rows of red, green, blue and alpha bytes, encodes them in
 * memory and only then writes the file. Loaders report failure with a null pointer, the writer
 * with false.
 */
#include "platform/graphics/pixmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <string>
#include <vector>

#include "platform/gfx/renderer.h"
#include "platform/graphics/decode_pool.h"
#include "platform/system/files.h"

// Negative sizes become 0, giving an empty picture. The array is sized from the clamped members,
// so they must stay declared before pixels_, as members are initialised in declaration order.
TPixmap::TPixmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

// Rows lie one after another without padding: in a picture 4 wide, (1, 2) is element 2 * 4 + 1 =
// 9. Without the check on x, a position of -1 would read the end of the row above.
std::uint32_t TPixmap::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void TPixmap::WritePixel(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
}

void TPixmap::Fill(std::uint32_t argb) {
  std::fill(pixels_.begin(), pixels_.end(), argb);
}

// Leans on ReadPixel giving 0 outside the source: with x = -1, column 0 of the copy is transparent
// and column 1 holds source column 0. The alpha flag is copied from the source, not worked out
// again for the rectangle.
std::shared_ptr<TPixmap> TPixmap::Window(int x, int y, int width, int height) const {
  auto window = std::make_shared<TPixmap>(width, height);
  window->SetHasAlpha(hasAlpha_);
  for (int j = 0; j < window->Height(); ++j) {
    for (int i = 0; i < window->Width(); ++i) window->WritePixel(i, j, ReadPixel(x + i, y + j));
  }
  return window;
}

TPixmapPtr CreatePixmap(int width, int height) {
  return std::make_shared<TPixmap>(width, height);
}

namespace {

// Takes ownership of the surface and frees it on every path.
TPixmapPtr FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  // Asked before the conversion, because the converted format has an alpha mask whatever the
  // source had.
  const bool hasAlpha = surface->format->Amask != 0 || SDL_HasColorKey(surface) == SDL_TRUE;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return nullptr;
  auto pixmap = std::make_shared<TPixmap>(argb->w, argb->h);
  pixmap->SetHasAlpha(hasAlpha);
  SDL_LockSurface(argb);
  // SDL may pad rows, so each source row is found by the pitch in bytes, while the pixmap's rows
  // are packed.
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::copy(row, row + argb->w,
              pixmap->Pixels().begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  // Without alpha in the source the top byte carries no meaning, so it is forced to opaque:
  // 0x00123456 becomes 0xff123456.
  if (!hasAlpha) {
    for (auto& pixel : pixmap->Pixels()) pixel |= 0xff000000u;
  }
  return pixmap;
}

}  // namespace

TPixmapPtr LoadPixmapFromMemory(const void* data, std::size_t size) {
  if (!data || size == 0) return nullptr;
  // Every decoder that can recognise its format by the content is asked first; TGA has no
  // mark of its own and is tried last.
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes SDL_image close the stream even when decoding fails, so the TGA attempt needs a
  // new one, which its loader leaves for us to close.
  SDL_Surface* surface = IMG_Load_RW(stream, 1);
  if (!surface) {
    stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    surface = IMG_LoadTGA_RW(stream);
    SDL_RWclose(stream);
  }
  return FromSurface(surface);
}

TPixmapPtr LoadPixmap(const String& path) {
  const std::string file = ResolvePath(path).ToUtf8();
  TPixmapPtr pixmap;
  // A file that the pool has was there when it was asked for; looking it up again would only
  // cost time.
  if (TakePrefetchedFile(file, pixmap)) return pixmap;
  if (FileType(path) != FileKind::File) return nullptr;
  return DecodePictureFile(file);
}

namespace {

constexpr int kPngCompression = 5;  // zlib's scale of 0 to 9

// The io pointer is the output string registered by EncodePng; libpng calls this repeatedly with
// successive pieces.
void AppendPng(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// libpng reports an error by a long jump back here, so this frame holds nothing that needs a
// destructor: the rows and the output are the caller's.
bool EncodePng(png_bytepp rows, int width, int height, std::string* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 on the first pass and non-zero when a libpng error jumps back. Both pointers
  // are set before it and not changed until cleanup, so they are still valid there.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendPng, nullptr);
  png_set_compression_level(png, kPngCompression);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SavePixmapPNG(const TPixmap& pixmap, const String& path) {
  const int width = pixmap.Width();
  const int height = pixmap.Height();
  if (width == 0 || height == 0) return false;
  std::vector<png_byte> rgba(static_cast<std::size_t>(width) * height * 4);
  // libpng takes an array of row pointers; these point into rgba, which must neither move nor be
  // freed until EncodePng returns.
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    png_bytep row = rgba.data() + static_cast<std::size_t>(y) * width * 4;
    rows[static_cast<std::size_t>(y)] = row;
    for (int x = 0; x < width; ++x) {
      // The bytes go out in PNG order whatever the machine's byte order: 0x80112233 is written as
      // 11, 22, 33, 80.
      const std::uint32_t argb = pixmap.ReadPixel(x, y);
      *row++ = static_cast<png_byte>(argb >> 16);
      *row++ = static_cast<png_byte>(argb >> 8);
      *row++ = static_cast<png_byte>(argb);
      *row++ = static_cast<png_byte>(argb >> 24);
    }
  }
  std::string bytes;
  // A failed encoding stops before TrySaveBytes, so partial output never reaches the file.
  return EncodePng(rows.data(), width, height, &bytes) && TrySaveBytes(bytes, path);
}

TPixmapPtr GrabPixmap(int x, int y, int width, int height) {
  auto& renderer = gfx::Renderer();
  // Drawing still waiting in the batch must reach the back end first, or it would be missing from
  // the pixels read.
  renderer.Flush();
  auto pixmap = std::make_shared<TPixmap>(width, height);
  if (renderer.open) renderer.Backend().ReadPixels({x, y, width, height}, *pixmap);
  return pixmap;
}
