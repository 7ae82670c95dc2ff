#pragma once

#include <memory>

#include "framework/images/img.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"

/// One image of a vector object's image list: the picture loaded from the object's folder
/// with its size and handle. Loaded for editing, it also keeps the file's pixels and name so
/// that the object can be written back with its images.
class TAVOImage : public TObject {
 public:
  TImgPtr img;
  TImagePtr image;
  TPixmapPtr _EdPixMap;
  /// The file name with its extension, without folders.
  String _edName;
  int Width = 0;
  int Height = 0;
  int Handle_x = 0;
  int Handle_y = 0;

  /// Draws under the current drawing state; the frame is not used.
  void Draw(float x, float y, int frame) const;
  void SetHandle(int hx, int hy);
};

using TAVOImagePtr = std::shared_ptr<TAVOImage>;

/// An image that fails to load measures 0 × 0 and draws nothing. With `keep` it also holds
/// the pixels and the file name.
TAVOImagePtr LoadAVOImage(const String& path, int keep);
/// Writes the kept pixels as PNG; a failed write is reported on the console with its path, and
/// the program goes on.
void SaveAVOImagePNG(const TAVOImage& image, const String& path);
void MidHandleAVOImage(TAVOImage& image);
void SetAVOImageHandle(TAVOImage& image, int hx, int hy);
void DrawAVOImage(const TAVOImage& image, float x, float y, int frame);
int AVOImageWidth(const TAVOImage& image);
int AVOImageHeight(const TAVOImage& image);
