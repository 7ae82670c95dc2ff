/*
 * Builds image widgets and draws their picture, either as it is or as a source rectangle stretched
 * to a size. Both creators make the widget through one helper, fill in the picture and its size,
 * and finish through another that derives the rectangles from that size. The normal draw and the
 * outside draw share one drawing routine, and a flag decides which of the two shows the picture.
 */
#include "app/widgets/ui_image.h"

#include "app/system/graphics_mode.h"
#include "framework/formats/block_file.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/font.h"

namespace {

std::shared_ptr<TUIImage> MakeUIImage(int frame, TAppObj* parent) {
  auto widget = std::make_shared<TUIImage>();
  widget->Frame = frame;
  if (parent) parent->AddObject(widget, true);
  return widget;
}

// The size must be in w and h before this runs, since the target and the source rectangle are both
// copied from it.
void FinishUIImage(TUIImage& widget, int x, int y) {
  widget.SetXY(static_cast<float>(x), static_cast<float>(y));
  widget.RectW = widget.RectSW = static_cast<float>(widget.w);
  widget.RectH = widget.RectSH = static_cast<float>(widget.h);
  widget.TGameUI::Init();
}
}  // namespace

std::shared_ptr<TUIImage> CreateUIImage(const String& source, int x, int y, TAppObj* parent,
                                        int flags, int frame) {
  auto widget = MakeUIImage(frame, parent);
  // "[EMPTY]" leaves the picture null and w and h as the new widget had them; an empty path skips
  // only the load.
  if (!(source == kEmptyImage)) {
    if (!source.IsEmpty()) widget->obj = LoadImage(source, flags);
    widget->w = ImageWidth(widget->obj);
    widget->h = ImageHeight(widget->obj);
  }
  FinishUIImage(*widget, x, y);
  return widget;
}

std::shared_ptr<TUIImage> CreateUIImage(const TImagePtr& source, int x, int y, TAppObj* parent,
                                        int /*flags*/, int frame) {
  auto widget = MakeUIImage(frame, parent);
  widget->obj = source;
  widget->w = ImageWidth(widget->obj);
  widget->h = ImageHeight(widget->obj);
  FinishUIImage(*widget, x, y);
  return widget;
}

void TUIImage::OnDraw() {
  if (isToBeDrawAtOutside) return;
  DrawTheImage();
  if (SpecialDrawFunction) SpecialDrawFunction();
}

void TUIImage::SetSpecialDrawFunction(std::function<void()> function) {
  SpecialDrawFunction = std::move(function);
}

void TUIImage::DrawTheImage() {
  if (!obj) {
    // No picture: the drawing state is left plain, in no font.
    DrawStandardSettings();
    SetImageFont(nullptr);
    return;
  }
  // The target size alone decides: at exactly the picture's size the plain draw is used and the
  // source rectangle is not consulted.
  if (RectW == static_cast<float>(ImageWidth(obj)) &&
      RectH == static_cast<float>(ImageHeight(obj))) {
    DrawImage(obj, x, y, Frame);
    return;
  }
  // The image's handle, in image pixels, is stretched with the rectangle.
  const float stretchX = RectSW != 0 ? RectW / RectSW : 0;
  // A source 100 high drawn 200 high gives a factor of 2, so a handle at 50 moves to 100 and stays
  // on the same spot of the picture. A source size of 0 gives a factor of 0 and avoids the
  // division.
  const float stretchY = RectSH != 0 ? RectH / RectSH : 0;
  DrawSubImageRect(obj, x, y, RectW, RectH, RectSX, RectSY, RectSW, RectSH,
                   ImageXHandle(obj) * stretchX, ImageYHandle(obj) * stretchY, Frame);
}

void TUIImage::OnDrawOutside() {
  if (isToBeDrawAtOutside) DrawTheImage();
}

// A stretch set earlier by SetRect is dropped, because the target size becomes the new picture's
// size and the next draw takes the plain path.
void TUIImage::SetImage(const TImagePtr& image) {
  obj = image;
  w = ImageWidth(obj);
  h = ImageHeight(obj);
  RectW = RectSW = static_cast<float>(w);
  RectH = RectSH = static_cast<float>(h);
}

// w and h stay as they are, so the hit rectangle, which is built from them, does not follow the
// new target size.
void TUIImage::SetRect(float width, float height, float sourceX, float sourceY, float sourceW,
                       float sourceH) {
  RectW = width;
  RectH = height;
  RectSX = sourceX;
  RectSY = sourceY;
  RectSW = sourceW;
  RectSH = sourceH;
}

void TUIImage::SetFrame(int frame) {
  Frame = frame;
}

void TUIImage::LoadTypeData(const TBlockFileRef& block) {
  const String path = GetBFString(block, "Url", 0);
  const int mip = Int(GetBFNumber(block, "MipMapped", 0));
  const int filtered = Int(GetBFNumber(block, "Filtered", 0));
  int flags = kDefaultImageFlags;
  // The default flags hold only when both entries read as 0; one nonzero entry replaces them
  // instead of adding to them.
  if (mip != 0 && filtered != 0) {
    flags = kFilteredImage | kMipmappedImage;
  } else if (mip != 0) {
    flags = kMipmappedImage;
  } else if (filtered != 0) {
    flags = kFilteredImage;
  }
  obj = path.IsEmpty() ? nullptr : LoadImage(path, flags);
  w = Int(GetBFNumber(block, "Width", 0));
  h = Int(GetBFNumber(block, "Height", 0));
  // Only the width is tested: at 0 the picture's own size replaces both values, even if the block
  // gave a height.
  if (w == 0) {
    w = ImageWidth(obj);
    h = ImageHeight(obj);
  }
  RectW = static_cast<float>(w);
  RectH = static_cast<float>(h);
  // The block names no source rectangle: the whole image is stretched to the size.
  RectSX = 0;
  RectSY = 0;
  RectSW = static_cast<float>(ImageWidth(obj));
  RectSH = static_cast<float>(ImageHeight(obj));
}
