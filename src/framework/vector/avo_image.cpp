/*
 * Loads, measures, draws and saves the pictures of a vector object. LoadAVOImage fills in the size
 * and then centres the handle, which is computed from that size. The handle is kept in the object
 * and also set on the platform image, since drawing passes only a position.
 */
#include "framework/vector/avo_image.h"

#include "platform/core/console.h"
#include "platform/core/math.h"

void TAVOImage::Draw(float x, float y, int) const {
  if (image) DrawImage(image, x, y);
  if (img) DrawImg(img, x, y);
}

void TAVOImage::SetHandle(int hx, int hy) {
  Handle_x = hx;
  Handle_y = hy;
  if (image) SetImageHandle(image, static_cast<float>(hx), static_cast<float>(hy));
  if (img) SetImgHandle(img, static_cast<float>(hx), static_cast<float>(hy));
}

TAVOImagePtr LoadAVOImage(const String& path, int keep) {
  auto out = std::make_shared<TAVOImage>();
  out->image = LoadImage(path, kDefaultImageFlags);
  if (keep != 0) {
    out->_EdPixMap = LoadPixmap(path);
    // The later of the two separators counts, so "a/b\c.png" gives "c.png".
    const int slash = std::max(path.FindLast("/"), path.FindLast("\\"));
    const String file = path.Mid(slash + 1);
    const int dot = file.FindLast(".");
    // A name without a dot gets one at its end: "tree" becomes "tree.".
    out->_edName = dot == String::kNotFound ? file + "." : file;
  }
  out->Width = out->image ? ImageWidth(out->image) : 0;
  out->Height = out->image ? ImageHeight(out->image) : 0;
  MidHandleAVOImage(*out);
  return out;
}

void SaveAVOImagePNG(const TAVOImage& image, const String& path) {
  // Only an image loaded with a nonzero `keep` has pixels to write.
  if (!image._EdPixMap) return;
  if (!SavePixmapPNG(*image._EdPixMap, path)) Print("Cannot write the image " + path);
}

void MidHandleAVOImage(TAVOImage& image) {
  SetAVOImageHandle(image, Int(static_cast<float>(image.Width) * 0.5f),
                    Int(static_cast<float>(image.Height) * 0.5f));
}

void SetAVOImageHandle(TAVOImage& image, int hx, int hy) {
  image.SetHandle(hx, hy);
}

void DrawAVOImage(const TAVOImage& image, float x, float y, int frame) {
  image.Draw(x, y, frame);
}

int AVOImageWidth(const TAVOImage& image) {
  return image.Width;
}

int AVOImageHeight(const TAVOImage& image) {
  return image.Height;
}
