#pragma once

#include <functional>
#include <memory>

#include "app/widgets/ui_object.h"
#include "platform/graphics/image.h"

/// A picture in the scene tree: one image, drawn whole or as a source rectangle stretched
/// to a size, at the widget's world position in the drawing state that the tree set. It can
/// leave its picture out of the normal draw so that its owner draws it at another moment,
/// and it can call a drawing function of the screen's right after the picture. Without a
/// picture it draws nothing and has a size of 0 by 0. Images are shared: several widgets
/// may show one.
class TUIImage : public TUIObject {
 public:
  /// Set, only OnDrawOutside draws the picture.
  bool isToBeDrawAtOutside = false;
  TImagePtr obj;
  int Frame = 0;
  float RectW = 0;
  float RectH = 0;
  float RectSX = 0;
  float RectSY = 0;
  float RectSW = 0;
  float RectSH = 0;
  std::function<void()> SpecialDrawFunction;

  void OnDraw() override;
  /// Reads the "Url", "MipMapped", "Filtered", "Width" and "Height" entries of a block.
  void LoadTypeData(const TBlockFileRef& block) override;

  virtual void SetSpecialDrawFunction(std::function<void()> function);
  virtual void DrawTheImage();
  virtual void OnDrawOutside();
  /// The picture, with a size and a whole-image rectangle taken from it.
  virtual void SetImage(const TImagePtr& image);
  virtual void SetRect(float width, float height, float sourceX, float sourceY, float sourceW,
                       float sourceH);
  virtual void SetFrame(int frame);
};

/// The source text that makes a widget without a picture, to be given one later.
inline constexpr const char* kEmptyImage = "[EMPTY]";

/// An image widget at (x, y) from a path, or "[EMPTY]"; activated and not clickable.
std::shared_ptr<TUIImage> CreateUIImage(const String& source, int x, int y, TAppObj* parent,
                                        int flags = kDefaultImageFlags, int frame = 0);
/// The same from an image already loaded.
std::shared_ptr<TUIImage> CreateUIImage(const TImagePtr& source, int x, int y, TAppObj* parent,
                                        int flags = kDefaultImageFlags, int frame = 0);
