/*
 * Creates, loads and draws images, either whole files or regions of a shared atlas. LoadImg picks
 * the kind: a whole image gets its own object, while a region comes from a cached atlas that is
 * made on first request. Drawing loads a picture that was put off, applies the image's scale and
 * then restores the former one. Handles are stored on the image as well as on its picture, so a
 * later load can set them again.
 */
#include "framework/images/img.h"

#include "framework/text/string_helpers.h"
#include "platform/graphics/draw.h"

float TImg::pomSX = 1;
float TImg::pomSY = 1;

TImagePtr TImg::GetImage() {
  if (IsRegion()) return nullptr;
  // A failed load is remembered, so repeated calls do not go back to the file.
  if (!image && !loadFailed) Reload();
  return image;
}

void TImg::draw(float atX, float atY) {
  // Locking keeps the atlas alive for the whole draw; when it is already gone, the region draws
  // nothing.
  const auto atlas = tex.lock();
  if (IsRegion()) {
    if (atlas) atlas->EnsureImage();
  } else if (!image && !loadFailed) {
    Reload();
  }
  GetScale(pomSX, pomSY);
  // The image's scale multiplies the current one: 2 with drawScale 0.5 draws at 1, and 2 is
  // restored below.
  SetScale(pomSX * drawScale, pomSY * drawScale);
  if (!IsRegion()) {
    if (image) DrawImage(image, atX, atY);
  } else if (atlas && atlas->img) {
    // Regions share one picture, so the source rectangle and the handle are passed with each draw
    // instead of being set on the picture.
    DrawSubImageRect(atlas->img, atX, atY, w, h, x, y, w, h, hx, hy);
  }
  SetScale(pomSX, pomSY);
}

void TImg::Reload() {
  if (IsRegion()) return;
  if (!TakePicture(LoadImage(url, flags))) return;
  // A new picture needs its handle set again. The middle is worked out from the size just loaded,
  // because hx and hy may have been computed while the size was still 0.
  if (HandledMiddle) {
    SetImageHandle(image, w / 2, h / 2);
  } else {
    SetImageHandle(image, hx, hy);
  }
}

bool TImg::TakePicture(TImagePtr picture) {
  image = std::move(picture);
  // A failed reload also drops the former picture; a later success clears the flag.
  loadFailed = !image;
  w = static_cast<float>(ImageWidth(image));
  h = static_cast<float>(ImageHeight(image));
  return image != nullptr;
}

TImgPtr LoadImg2(const String& spec, int flags, int defer, int lazy) {
  const auto pieces = rozbijTekst(spec, "|", "", "");
  // Only the first two pieces count: "units.png|tank" asks for region tank of units.png.
  if (pieces.size() > 1) return LoadImg(pieces[0], pieces[1], flags, defer, lazy);
  return LoadImg(spec, String(), flags, defer, lazy);
}

TImgPtr LoadImg(const String& path, const String& region, int flags, int defer, int lazy) {
  if (region.IsEmpty()) {
    auto img = std::make_shared<TImg>();
    img->url = path;
    // With both set, defer wins over lazy.
    if (defer) {
      CreateResourceToLoad(img, path, flags);
    } else if (!lazy) {
      img->TakePicture(LoadImage(path, flags));
    }
    return img;
  }
  // For an atlas already cached, the flags, defer and lazy of this call have no effect.
  auto atlas = getImgTexture(path);
  if (!atlas) {
    atlas = std::make_shared<TImgTexture>();
    atlas->loadTex(path, flags, defer, lazy);
    if (!imgTextures) imgTextures = std::make_shared<TList<TImgTexture>>();
    imgTextures->AddLast(atlas);
  }
  return atlas->getImg(region);
}

void DrawImg(const TImgPtr& image, float x, float y) {
  if (image) image->draw(x, y);
}

float ImgWidth(const TImgPtr& image) {
  return image ? image->w : 0.0f;
}

float ImgHeight(const TImgPtr& image) {
  return image ? image->h : 0.0f;
}

void SetImgHandle(const TImgPtr& image, float hx, float hy) {
  if (!image) return;
  image->hx = hx;
  image->hy = hy;
  // Cleared so that a later Reload uses this handle and not the middle.
  image->HandledMiddle = 0;
  if (image->image) SetImageHandle(image->image, hx, hy);
}

void MidHandleImg(const TImgPtr& image) {
  if (!image) return;
  image->hx = image->w / 2;
  image->hy = image->h / 2;
  // For an image not yet loaded the halves above are 0; this flag makes Reload compute them from
  // the real size.
  image->HandledMiddle = 1;
  if (image->image) MidHandleImage(image->image);
}

void SetImgDrawingScale(const TImgPtr& image, float scale) {
  if (image) image->drawScale = scale;
}

void ClearImageCaches() {
  // Regions still held elsewhere refer to their atlas weakly, so they draw nothing once it is
  // gone.
  if (imgTextures) imgTextures->Clear();
  if (globalResourceList) globalResourceList->Clear();
}
