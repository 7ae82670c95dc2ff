#pragma once

#include <memory>
#include <vector>

#include "framework/images/img.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

/// Drawing blend modes, numbered as the drawing layer numbers them.
enum class M3Blend { Alpha = 3, Light = 4 };

/// One image of the engine's catalogues: the name it was given (a file name, or a file name
/// and an atlas region joined by "|"), its load flags and its handle. A single picture is the
/// game's own image, which reads its file on its first draw; a sheet is read by the drawing
/// surface on its first draw and kept in `sheet`.
struct TM3Img {
  String spec;
  int flags = -1;
  bool queued = false;
  bool lazy = false;
  bool centred = false;
  float hx = 0;
  float hy = 0;
  /// The picture; none for a sheet, an empty spec or an atlas region that is not there.
  TImgPtr picture;
  /// A sheet of `cells` frames of cellW × cellH (the board border); 0 for a single picture.
  int cellW = 0;
  int cellH = 0;
  int cells = 0;
  /// The sheet's picture, made when first drawn; `missing` once it could not be made.
  TImagePtr sheet;
  bool missing = false;
};

/// Loads each image of the list now, skipping empty slots.
void M3LoadImages(const std::vector<std::shared_ptr<TM3Img>>& images);

/// Records an image by its spec, as the catalogues name them; never none.
std::shared_ptr<TM3Img> M3LoadImg2(const String& spec, int flags, bool queued, bool lazy);
/// A sheet of frames of one size, such as the board border's 24 pieces of 72 × 72.
std::shared_ptr<TM3Img> M3LoadAnimImg(const String& path, int cellW, int cellH, int cells);
void M3MidHandleImg(TM3Img& img);
void M3SetImgHandle(TM3Img& img, float x, float y);

/// The drawing state and the few drawing operations that the board uses. Colour channels run
/// from 0 to 255, alpha from 0 to 1, rotation is in degrees.
class TM3Canvas {
 public:
  virtual ~TM3Canvas() = default;
  virtual void SetColor(int r, int g, int b) = 0;
  virtual void GetColor(int& r, int& g, int& b) = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual float GetAlpha() = 0;
  virtual void SetBlend(M3Blend blend) = 0;
  virtual void SetRotation(float degrees) = 0;
  virtual void SetScale(float sx, float sy) = 0;
  virtual void GetScale(float& sx, float& sy) = 0;
  /// Draws the image, or frame `frame` of a strip image, with its handle at (x, y).
  virtual void DrawImage(TM3Img& img, float x, float y, int frame = 0) = 0;
  virtual float ImageHeight(TM3Img& img) = 0;
  /// Loads the picture behind the image now (a whole file is read again; a region stays).
  virtual void LoadImage(TM3Img&) {}
  virtual void DrawRect(float x, float y, float w, float h) = 0;
  virtual void DrawLine(float x1, float y1, float x2, float y2) = 0;
  virtual void DrawText(const String& text, float x, float y) = 0;
};
