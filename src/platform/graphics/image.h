#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
///
/// An image loaded from a file remembers the file and the cells it took, so that its place on
/// the pages can be given back while nothing shows it and taken again, with the same pixels,
/// when it is drawn next or when a screen that drew it is prepared. Its size, frames and handle
/// stay meanwhile. Every draw marks the image with the drawing scope then set (the screen being
/// drawn), which tells what each screen needs.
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
  /// Replaces a frame's pixels (the pixmap must be the image's size). Pixels set this way
  /// come from no file, so the image keeps its place from then on.
  void SetFrame(int frame, const TPixmap& pixels);

  /// The file an image was loaded from and where its frames lie in it.
  struct TSource {
    String path;
    int first = 0;
    /// The mask colour in force at the load, applied again when the pixels are read again.
    std::uint32_t mask = 0;
  };
  /// Marks the image as loaded from that file, so that it can give its place back.
  void SetSource(TSource source);
  bool HasSource() const { return source_ != nullptr; }
  const TSource* Source() const { return source_.get(); }
  /// True while the pixels are on the pages.
  bool Resident() const { return resident_; }
  /// Gives the place on the pages back; only an image loaded from a file does.
  void Release();
  /// Puts the pixels back on the pages from the file; false when the file no longer gives
  /// them, after which the image draws nothing and is not tried again until released anew.
  bool Restore();
  /// Released, with a file to read the pixels from again.
  bool Restorable() const { return !resident_ && source_ && !restoreFailed_; }
  /// Takes places on the pages for a released image, to be filled by Refill.
  void Reserve();
  /// Reads the pixels of a released image into its places; false (and no places) when the
  /// file no longer gives them.
  bool Refill();
  /// Makes the pixels resident and marks the image as drawn in the current drawing scope. A
  /// released image takes its places at once and reads its pixels before the batch that draws
  /// it goes to the back end (BringTouchedImages).
  void Touch();
  /// Reads the pixels of an image that Touch gave places; a file that no longer gives them
  /// leaves the places transparent until they are freed, and the image released.
  void FillTouched();
  /// Whether a draw in that scope has marked the image.
  bool DrawnBy(const void* scope) const;
  /// Whether the image was drawn outside every scope, as the crossing between screens draws.
  bool DrawnOutsideScopes() const { return drawnOutside_; }

 private:
  bool Fill(const TPixmap& sheet, int first, std::optional<std::uint32_t> mask);
  /// Takes the image off the list of those touched, its pixels not read.
  void Untouch();

  int width_;
  int height_;
  int flags_;
  float handleX_ = 0;
  float handleY_ = 0;
  std::vector<std::unique_ptr<gfx::TPagePlace>> frames_;
  std::unique_ptr<TSource> source_;
  bool resident_ = true;
  bool restoreFailed_ = false;
  /// Given places by a draw, its pixels not read yet.
  bool touched_ = false;
  /// The scopes that have drawn the image; the last one apart, as most draws repeat it.
  std::vector<const void*> scopes_;
  const void* lastScope_ = nullptr;
  bool drawnOutside_ = false;
  /// Where the image stands in the list of images with a source.
  std::size_t listed_ = 0;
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

/// The drawing scope: an identity (the screen being drawn) with which every draw marks its
/// image; none (nullptr) marks nothing. Gives the scope it replaces.
const void* SetImageDrawScope(const void* scope);
/// Gives back the places of every image loaded from a file that was made or drawn in none of
/// the scopes kept; those drawn later come back as they are drawn. The places are free at once;
/// the back end's room is fitted at the next GiveBackImagePages.
void ReleaseImagesOutside(const std::vector<const void*>& keep);
/// Frees the places of the images released or freed since the last frame and lets the back end
/// fit its room to the pages still in use.
void GiveBackImagePages();
/// Gives back the places of every image loaded from a file and of every glyph, fits the back
/// end's room to what stays, and puts the fonts' common characters on again: the pictures that
/// come back next take the lowest places, packed anew, however those given back lay.
void RepackImagePages();
/// Puts back the pixels of every released image that a draw in that scope has marked, and of
/// those drawn outside every scope, which every screen shows as it is entered.
void RestoreImagesOf(const void* scope);
/// Reads the pixels of the images that draws gave places since the last call: the back end's
/// room grows once for all of them, then the files are read one by one, decoded side by side,
/// so that few wait in memory at a time. The renderer calls it before each batch.
void BringTouchedImages();
/// While on, a picture loaded from a file is made released: its size and cells are read, and
/// its pixels go onto the pages only when it is drawn or when a screen whose set-up or draw it
/// is marked by (the drawing scope at the load) is prepared, as for any image given back.
void SetLoadedImagesWait(bool wait);
/// Every image alive, to measure what is resident.
std::vector<const TImage*> LiveImages();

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
