#include "platform/graphics/pixmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/gfx/renderer.h"
#include "platform/graphics/decode_pool.h"
#include "platform/system/files.h"

TPixmap::TPixmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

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

TPixmapPtr FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  const bool hasAlpha = surface->format->Amask != 0 || SDL_HasColorKey(surface) == SDL_TRUE;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return nullptr;
  auto pixmap = std::make_shared<TPixmap>(argb->w, argb->h);
  pixmap->SetHasAlpha(hasAlpha);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::copy(row, row + argb->w,
              pixmap->Pixels().begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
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
  pixmap = DecodePictureFile(file);
  RememberDecodedFile(file, pixmap);
  return pixmap;
}

namespace {

Sint64 GrowSize(SDL_RWops* stream) {
  return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}
Sint64 GrowSeek(SDL_RWops* stream, Sint64, int) {
  return GrowSize(stream);
}
size_t GrowWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}
int GrowClose(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

bool SavePixmapPNG(const TPixmap& pixmap, const String& path) {
  if (pixmap.Width() == 0 || pixmap.Height() == 0) return false;
  TPixmap copy = pixmap;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(copy.Pixels().data(), copy.Width(), copy.Height(), 32,
                                         copy.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  std::string bytes;
  SDL_RWops* stream = SDL_AllocRW();
  stream->size = GrowSize;
  stream->seek = GrowSeek;
  stream->write = GrowWrite;
  stream->read = nullptr;
  stream->close = GrowClose;
  stream->hidden.unknown.data1 = &bytes;
  const bool encoded = IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) return false;
  // The files layer writes it by way of a synced temporary file, one byte per character.
  SaveString(String::FromLatin1(bytes), path);
  return true;
}

TPixmapPtr GrabPixmap(int x, int y, int width, int height) {
  auto& renderer = gfx::Renderer();
  renderer.Flush();
  auto pixmap = std::make_shared<TPixmap>(width, height);
  if (renderer.open) renderer.Backend().ReadPixels({x, y, width, height}, *pixmap);
  return pixmap;
}
