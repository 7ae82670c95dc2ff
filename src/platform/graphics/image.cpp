#include "platform/graphics/image.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx/glyph_set.h"
#include "platform/gfx/page_set.h"
#include "platform/gfx/renderer.h"
#include "platform/graphics/decode_pool.h"

namespace {

int EffectiveFlags(int flags) {
  return flags == kDefaultImageFlags ? kMaskedImage | kFilteredImage : flags;
}

/// A masked picture without an alpha channel loses the pixels of the mask colour.
bool NeedsMask(const TPixmap& pixels, int flags) {
  return (flags & kMaskedImage) && !pixels.HasAlpha();
}

/// The mask colour as 0xRRGGBB.
std::uint32_t MaskColour() {
  int r, g, b;
  GetMaskColor(r, g, b);
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
         static_cast<std::uint32_t>(b);
}

int Sampling(int flags) {
  if (!(flags & kFilteredImage)) return 0;
  return (flags & kMipmappedImage) ? 2 : 1;
}

/// Only pictures that are sampled mip-mapped go on pages with smaller levels.
gfx::TPageKind PageKind(int flags) {
  return Sampling(flags) == 2 ? gfx::TPageKind::Mipmapped : gfx::TPageKind::Flat;
}

/// Every image, each knowing its own index; only the main thread makes, draws and frees
/// images. The list outlives every image, those that program-wide objects free at the end too.
std::vector<TImage*>& AllImages() {
  static auto* images = new std::vector<TImage*>();
  return *images;
}

const void* drawScope = nullptr;
bool loadedImagesWait = false;

/// The images that draws gave places to, their pixels not read yet.
std::vector<TImage*>& TouchedImages() {
  static auto* images = new std::vector<TImage*>();
  return *images;
}

}  // namespace

TImage::TImage(int width, int height, int frames, int flags)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), flags_(EffectiveFlags(flags)) {
  for (int i = 0; i < std::max(frames, 1); ++i) {
    frames_.push_back(
        std::make_unique<gfx::TPagePlace>(gfx::Pages().Reserve(width_, height_, PageKind(flags_))));
  }
  listed_ = AllImages().size();
  AllImages().push_back(this);
}

TImage::~TImage() {
  Untouch();
  auto& images = AllImages();
  images[listed_] = images.back();
  images[listed_]->listed_ = listed_;
  images.pop_back();
  if (!gfx::PagesAlive()) return;
  for (const auto& place : frames_) gfx::Pages().Remove(*place);
}

const gfx::TPagePlace& TImage::Place(int frame) const {
  return *frames_[frame];
}

void TImage::SetFrame(int frame, const TPixmap& pixels) {
  if (frame < 0 || frame >= Frames()) return;
  if (pixels.Width() != width_ || pixels.Height() != height_) return;
  if (source_) {
    // Pixels from elsewhere: the file no longer holds what the image shows.
    if (touched_) {
      Untouch();
      FillTouched();
    }
    Restore();
    source_.reset();
  }
  // The mask is applied as the pixels go onto the page, so no masked copy of a large
  // picture is ever made.
  if (NeedsMask(pixels, flags_)) {
    gfx::Pages().Write(*frames_[frame], pixels, MaskColour());
  } else {
    gfx::Pages().Write(*frames_[frame], pixels);
  }
}

void TImage::SetSource(TSource source) {
  source_ = std::make_unique<TSource>(std::move(source));
  // A picture made for a screen, while it is set up, prepared or drawn, is that screen's.
  if (drawScope) scopes_.push_back(drawScope);
}

void TImage::Untouch() {
  if (!touched_) return;
  touched_ = false;
  auto& touched = TouchedImages();
  const auto found = std::find(touched.begin(), touched.end(), this);
  if (found != touched.end()) touched.erase(found);
}

void TImage::Release() {
  if (!source_ || !resident_) return;
  Untouch();
  for (const auto& place : frames_) {
    if (gfx::PagesAlive()) gfx::Pages().Remove(*place);
    place->tiles.clear();
  }
  resident_ = false;
  restoreFailed_ = false;
}

void TImage::Reserve() {
  if (resident_) return;
  for (auto& place : frames_) *place = gfx::Pages().Reserve(width_, height_, PageKind(flags_));
}

bool TImage::Fill(const TPixmap& sheet, int first, std::optional<std::uint32_t> mask) {
  const int columns = width_ > 0 ? sheet.Width() / width_ : 0;
  const int rows = height_ > 0 ? sheet.Height() / height_ : 0;
  if (first + Frames() > columns * rows) return false;
  const bool masked = NeedsMask(sheet, flags_) && mask;
  for (int i = 0; i < Frames(); ++i) {
    const int cell = first + i;
    const auto write = [&](const TPixmap& pixels) {
      if (masked) {
        gfx::Pages().Write(*frames_[i], pixels, mask);
      } else {
        gfx::Pages().Write(*frames_[i], pixels);
      }
    };
    if (Frames() == 1 && first == 0 && sheet.Width() == width_ && sheet.Height() == height_) {
      write(sheet);
    } else {
      write(*sheet.Window(cell % columns * width_, cell / columns * height_, width_, height_));
    }
  }
  return true;
}

bool TImage::Refill() {
  if (resident_ || !source_) return resident_;
  const auto sheet = LoadPixmap(source_->path);
  if (sheet && Fill(*sheet, source_->first, source_->mask)) {
    resident_ = true;
    return true;
  }
  for (const auto& place : frames_) {
    gfx::Pages().Remove(*place);
    place->tiles.clear();
  }
  restoreFailed_ = true;
  return false;
}

bool TImage::Restore() {
  if (resident_) return true;
  if (!source_ || restoreFailed_) return false;
  Reserve();
  return Refill();
}

void TImage::Touch() {
  if (Restorable()) {
    if (TouchedImages().empty()) gfx::Renderer().SetBeforeFlush(&BringTouchedImages);
    Reserve();
    resident_ = true;
    touched_ = true;
    TouchedImages().push_back(this);
  }
  if (!drawScope) drawnOutside_ = true;
  if (drawScope == lastScope_ || !drawScope) return;
  lastScope_ = drawScope;
  if (std::find(scopes_.begin(), scopes_.end(), drawScope) == scopes_.end()) {
    scopes_.push_back(drawScope);
  }
}

void TImage::FillTouched() {
  touched_ = false;
  if (!source_ || !resident_) return;
  const auto sheet = LoadPixmap(source_->path);
  if (sheet && Fill(*sheet, source_->first, source_->mask)) return;
  // The batch being drawn samples the places: they show nothing until they are freed.
  const TPixmap blank(width_, height_);
  for (const auto& place : frames_) {
    gfx::Pages().Write(*place, blank);
    gfx::Pages().Remove(*place);
    place->tiles.clear();
  }
  resident_ = false;
  restoreFailed_ = true;
}

bool TImage::DrawnBy(const void* scope) const {
  return std::find(scopes_.begin(), scopes_.end(), scope) != scopes_.end();
}

const void* SetImageDrawScope(const void* scope) {
  const void* before = drawScope;
  drawScope = scope;
  return before;
}

void GiveBackImagePages() {
  // What is collected is drawn first: it may sample the places given back.
  auto& renderer = gfx::Renderer();
  renderer.Flush();
  if (renderer.open) renderer.Backend().FitPages(gfx::Pages());
  // The allocator keeps what is freed in its heaps (the decode threads' too) for later use, in
  // memory: the screens left have let go of much, which goes back to the system here.
  malloc_trim(0);
}

void ReleaseImagesOutside(const std::vector<const void*>& keep) {
  // What is collected is drawn first, the pictures touched for it filled.
  gfx::Renderer().Flush();
  for (TImage* image : AllImages()) {
    if (!image->HasSource() || !image->Resident()) continue;
    const bool kept = std::any_of(keep.begin(), keep.end(), [&](const void* scope) {
      return scope && image->DrawnBy(scope);
    });
    if (!kept) image->Release();
  }
  // The places are free at once, those of the pictures that screens freed as they were left
  // too, so that the pictures that come back take them.
  gfx::Renderer().Flush();
}

void RepackImagePages() {
  ReleaseImagesOutside({});
  gfx::ForgetGlyphPictures();
  GiveBackImagePages();
  // The glyphs, many and small, are written onto whole pages in memory that go up at once.
  auto& pages = gfx::Pages();
  pages.SetNewPagesHeld(true);
  gfx::PreloadGlyphs();
  pages.SetNewPagesHeld(false);
}

void RestoreImagesOf(const void* scope) {
  std::vector<TImage*> restored;
  for (TImage* image : AllImages()) {
    if (!image->Restorable()) continue;
    if ((scope && image->DrawnBy(scope)) || image->DrawnOutsideScopes()) restored.push_back(image);
  }
  if (restored.empty()) return;
  // The tallest first, so that the rows of the pages fill evenly.
  std::stable_sort(restored.begin(), restored.end(),
                   [](const TImage* a, const TImage* b) { return a->Height() > b->Height(); });
  // Places for all first, so that the back end's room grows once, and before any file is
  // decoded, so that the pictures decoded ahead never wait beside the old room and the new.
  for (TImage* image : restored) image->Reserve();
  auto& renderer = gfx::Renderer();
  if (renderer.open) renderer.Backend().UploadPages(gfx::Pages());
  // Then the pixels, the files decoded side by side, each picture's going up before the next
  // is read, so that few wait in memory at a time.
  std::vector<String> files;
  files.reserve(restored.size());
  for (const TImage* image : restored) files.push_back(image->Source()->path);
  PrefetchPixmaps(files);
  for (TImage* image : restored) {
    image->Refill();
    if (renderer.open) renderer.Backend().UploadPages(gfx::Pages());
  }
}

void BringTouchedImages() {
  auto& touched = TouchedImages();
  if (touched.empty()) return;
  std::vector<TImage*> images;
  images.swap(touched);
  auto& renderer = gfx::Renderer();
  if (renderer.open) renderer.Backend().UploadPages(gfx::Pages());
  std::vector<String> files;
  files.reserve(images.size());
  for (const TImage* image : images) files.push_back(image->Source()->path);
  if (images.size() > 1) PrefetchPixmaps(files, TDecodePool::kWaitedBudgetBytes);
  for (TImage* image : images) {
    image->FillTouched();
    if (renderer.open) renderer.Backend().UploadPages(gfx::Pages());
  }
}

void SetLoadedImagesWait(bool wait) {
  loadedImagesWait = wait;
}

std::vector<const TImage*> LiveImages() {
  return {AllImages().begin(), AllImages().end()};
}

namespace {

TImagePtr Sourced(TImagePtr image, const String& path, int first) {
  if (image) image->SetSource({path, first, MaskColour()});
  return image;
}

bool Waits() {
  return loadedImagesWait;
}

/// An image of a file whose pixels are not put on the pages yet.
TImagePtr Waiting(int width, int height, int count, int flags, const String& path, int first) {
  auto image = Sourced(std::make_shared<TImage>(width, height, count, flags), path, first);
  image->Release();
  return image;
}

}  // namespace

TImagePtr LoadImage(const TPixmap& pixmap, int flags) {
  return LoadAnimImage(pixmap, pixmap.Width(), pixmap.Height(), 0, 1, flags);
}

TImagePtr LoadImage(const String& path, int flags) {
  const auto pixmap = LoadPixmap(path);
  if (!pixmap) return nullptr;
  if (Waits()) return Waiting(pixmap->Width(), pixmap->Height(), 1, flags, path, 0);
  return Sourced(LoadImage(*pixmap, flags), path, 0);
}

TImagePtr LoadAnimImage(const TPixmap& pixmap, int cellWidth, int cellHeight, int first, int count,
                        int flags) {
  if (cellWidth <= 0 || cellHeight <= 0 || count <= 0 || first < 0) return nullptr;
  const int columns = pixmap.Width() / cellWidth;
  const int rows = pixmap.Height() / cellHeight;
  if (first + count > columns * rows) return nullptr;
  auto image = std::make_shared<TImage>(cellWidth, cellHeight, count, flags);
  if (count == 1 && first == 0 && cellWidth == pixmap.Width() && cellHeight == pixmap.Height()) {
    image->SetFrame(0, pixmap);
    return image;
  }
  for (int i = 0; i < count; ++i) {
    const int cell = first + i;
    const auto window = pixmap.Window(cell % columns * cellWidth, cell / columns * cellHeight,
                                      cellWidth, cellHeight);
    image->SetFrame(i, *window);
  }
  return image;
}

TImagePtr LoadAnimImage(const String& path, int cellWidth, int cellHeight, int first, int count,
                        int flags) {
  const auto pixmap = LoadPixmap(path);
  if (!pixmap) return nullptr;
  if (Waits()) {
    if (cellWidth <= 0 || cellHeight <= 0 || count <= 0 || first < 0) return nullptr;
    if (first + count > (pixmap->Width() / cellWidth) * (pixmap->Height() / cellHeight)) {
      return nullptr;
    }
    return Waiting(cellWidth, cellHeight, count, flags, path, first);
  }
  return Sourced(LoadAnimImage(*pixmap, cellWidth, cellHeight, first, count, flags), path, first);
}

TImagePtr CreateImage(int width, int height, int frames, int flags) {
  if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
  auto image = std::make_shared<TImage>(width, height, frames, flags);
  const TPixmap blank(width, height);
  for (int i = 0; i < frames; ++i) image->SetFrame(i, blank);
  return image;
}

int ImageWidth(const TImagePtr& image) {
  return image ? image->Width() : 0;
}

int ImageHeight(const TImagePtr& image) {
  return image ? image->Height() : 0;
}

int ImageFrames(const TImagePtr& image) {
  return image ? image->Frames() : 0;
}

void SetImageHandle(const TImagePtr& image, float x, float y) {
  if (image) image->SetHandle(x, y);
}

void MidHandleImage(const TImagePtr& image) {
  if (image) {
    // The handle stands on whole pixels.
    const int halfWidth = image->Width() / 2;
    const int halfHeight = image->Height() / 2;
    image->SetHandle(static_cast<float>(halfWidth), static_cast<float>(halfHeight));
  }
}

float ImageXHandle(const TImagePtr& image) {
  return image ? image->HandleX() : 0;
}

float ImageYHandle(const TImagePtr& image) {
  return image ? image->HandleY() : 0;
}

namespace {

/// Draws the source rectangle of a frame onto a local rectangle of width × height, tile by
/// tile; each tile's samples stay inside the source rectangle, so neither neighbours on the
/// page nor neighbouring regions of a sheet bleed in.
void DrawFrame(const TImage& image, int frame, float x, float y, float width, float height,
               float sx, float sy, float sw, float sh, float handleX, float handleY) {
  auto& renderer = gfx::Renderer();
  if (sw <= 0 || sh <= 0) return;
  const int sampling = Sampling(image.Flags());
  const float fx = width / sw, fy = height / sh;
  for (const auto& tile : image.Place(frame).tiles) {
    const float left = std::max(sx, static_cast<float>(tile.x));
    const float right = std::min(sx + sw, static_cast<float>(tile.x + tile.width));
    const float top = std::max(sy, static_cast<float>(tile.y));
    const float bottom = std::min(sy + sh, static_cast<float>(tile.y + tile.height));
    if (left >= right || top >= bottom) continue;
    gfx::TTile part = tile;
    const float u0 = std::floor(left - tile.x), v0 = std::floor(top - tile.y);
    const float u1 = std::ceil(right - tile.x), v1 = std::ceil(bottom - tile.y);
    part.u = tile.u + static_cast<int>(u0);
    part.v = tile.v + static_cast<int>(v0);
    part.width = static_cast<int>(u1 - u0);
    part.height = static_cast<int>(v1 - v0);
    part.reachLeft = left <= tile.x ? tile.reachLeft : 0;
    part.reachTop = top <= tile.y ? tile.reachTop : 0;
    part.reachRight = right >= tile.x + tile.width ? tile.reachRight : 0;
    part.reachBottom = bottom >= tile.y + tile.height ? tile.reachBottom : 0;
    const float lx0 = (left - sx) * fx, lx1 = (right - sx) * fx;
    const float ly0 = (top - sy) * fy, ly1 = (bottom - sy) * fy;
    const float tu0 = left - tile.x - u0, tu1 = right - tile.x - u0;
    const float tv0 = top - tile.y - v0, tv1 = bottom - tile.y - v0;
    const gfx::TCorner corners[4] = {
        {lx0, ly0, tu0, tv0}, {lx1, ly0, tu1, tv0}, {lx1, ly1, tu1, tv1}, {lx0, ly1, tu0, tv1}};
    renderer.AddQuad(corners, x, y, handleX, handleY, part, sampling);
  }
}

struct TSource {
  float x, y, width, height, handleX, handleY;
};

void Record(const TImage& image, int frame, float x, float y, float width, float height,
            const TSource& source) {
  auto& renderer = gfx::Renderer();
  if (!renderer.open || !renderer.WantsRecords()) return;
  TDrawCall call;
  call.kind = TDrawCall::Kind::Image;
  call.image = &image;
  call.frame = frame;
  call.x = x;
  call.y = y;
  call.width = width;
  call.height = height;
  call.sourceX = source.x;
  call.sourceY = source.y;
  call.sourceWidth = source.width;
  call.sourceHeight = source.height;
  call.imageHandleX = source.handleX;
  call.imageHandleY = source.handleY;
  call.state = renderer.state;
  call.originX = renderer.originX;
  call.originY = renderer.originY;
  renderer.Backend().Record(call);
}

bool Drawable(const TImagePtr& image, int frame) {
  if (!image || frame < 0 || frame >= image->Frames()) return false;
  image->Touch();
  return true;
}

}  // namespace

void DrawImage(const TImagePtr& image, float x, float y, int frame) {
  if (!Drawable(image, frame)) return;
  const auto w = static_cast<float>(image->Width()), h = static_cast<float>(image->Height());
  Record(*image, frame, x, y, w, h, {0, 0, w, h, image->HandleX(), image->HandleY()});
  const auto& tiles = image->Place(frame).tiles;
  if (tiles.size() == 1 && w > 0 && h > 0) {
    // A picture in one piece, drawn whole: the quad that DrawFrame would cut, without the
    // cutting.
    const gfx::TCorner corners[4] = {{0, 0, 0, 0}, {w, 0, w, 0}, {w, h, w, h}, {0, h, 0, h}};
    gfx::Renderer().AddQuad(corners, x, y, image->HandleX(), image->HandleY(), tiles[0],
                            Sampling(image->Flags()));
    return;
  }
  DrawFrame(*image, frame, x, y, w, h, 0, 0, w, h, image->HandleX(), image->HandleY());
}

void DrawImageRect(const TImagePtr& image, float x, float y, float width, float height, int frame) {
  if (!Drawable(image, frame) || image->Width() == 0 || image->Height() == 0) return;
  const auto w = static_cast<float>(image->Width()), h = static_cast<float>(image->Height());
  Record(*image, frame, x, y, width, height,
         {0, 0, w, h, image->HandleX() * width / w, image->HandleY() * height / h});
  // The image's handle is in its own pixels; stretched, it moves with the picture.
  DrawFrame(*image, frame, x, y, width, height, 0, 0, w, h, image->HandleX() * width / w,
            image->HandleY() * height / h);
}

void DrawSubImageRect(const TImagePtr& image, float x, float y, float width, float height, float sx,
                      float sy, float sw, float sh, float handleX, float handleY, int frame) {
  if (!Drawable(image, frame)) return;
  Record(*image, frame, x, y, width, height, {sx, sy, sw, sh, handleX, handleY});
  const auto w = static_cast<float>(image->Width()), h = static_cast<float>(image->Height());
  // Only the part of the source inside the picture is drawn, where it would have been.
  const float left = std::max(sx, 0.0f), top = std::max(sy, 0.0f);
  const float right = std::min(sx + sw, w), bottom = std::min(sy + sh, h);
  if (sw <= 0 || sh <= 0 || left >= right || top >= bottom) return;
  const float fx = width / sw, fy = height / sh;
  DrawFrame(*image, frame, x, y, (right - left) * fx, (bottom - top) * fy, left, top, right - left,
            bottom - top, handleX - (left - sx) * fx, handleY - (top - sy) * fy);
}
