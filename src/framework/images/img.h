#pragma once

#include <memory>

#include "framework/core/object.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"

class TImgTexture;

/// The game's drawable image: a whole picture file, or a named region of a texture atlas. A
/// whole image may be loaded at once, or on its first draw; a region is shared by every user
/// of its atlas, so a handle or draw scale set on it holds for all. An image that could not be
/// loaded stays unloaded, measures 0 × 0 and draws nothing; drawing it does not try the file
/// again each frame, only an explicit `Reload` does.
class TImg : public TObject {
 public:
  /// The file of a whole image, as given.
  String url;
  /// The flags that a load on first draw uses; -1 asks for the defaults.
  int flags = -1;
  /// The atlas of a region; it does not own the atlas, which the atlas cache keeps.
  std::weak_ptr<TImgTexture> tex;
  TImagePtr image;
  /// The region's name, upper-cased; empty for a whole image.
  String name;
  int HandledMiddle = 0;
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  float hx = 0;
  float hy = 0;
  float drawScale = 1;
  /// Set when the last load of a whole image gave no picture.
  bool loadFailed = false;

  /// The drawing scale that `draw` saves and gives back.
  static float pomSX;  // "helper scale x"
  static float pomSY;

  bool IsRegion() const { return !name.IsEmpty(); }
  /// The picture of a whole image, loaded first if it was never tried; none for a region.
  TImagePtr GetImage();
  void draw(float atX, float atY);
  /// Loads a whole image again from its file; a region stays as it is.
  void Reload();
  /// Makes a whole image's picture the one just loaded, or none when its load failed, and
  /// takes its size from it (0 × 0 for none). True when there is a picture.
  bool TakePicture(TImagePtr picture);
  void Free() {}
};

using TImgPtr = std::shared_ptr<TImg>;

/// An image by its spec: a file path, or a path and a region name joined by "|".
TImgPtr LoadImg2(const String& spec, int flags, int defer, int lazy);
/// A whole image (empty region name) or an atlas region; the null object for a region that
/// is not there. With `defer` the load is queued, with `lazy` it waits for the first draw.
TImgPtr LoadImg(const String& path, const String& region, int flags, int defer, int lazy);
/// Drawing and measuring take the null object too: it draws nothing and measures 0.
void DrawImg(const TImgPtr& image, float x, float y);
float ImgWidth(const TImgPtr& image);
float ImgHeight(const TImgPtr& image);
void SetImgHandle(const TImgPtr& image, float hx, float hy);
void MidHandleImg(const TImgPtr& image);
void SetImgDrawingScale(const TImgPtr& image, float scale);
/// Lets go of every cached atlas and queued resource, before the graphics close at the end.
void ClearImageCaches();

// The atlases and the load queue come with the images.
#include "framework/images/img_texture.h"  // NOLINT(build/include_order)
#include "framework/images/program_res.h"  // NOLINT(build/include_order)
