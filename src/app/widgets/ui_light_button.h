#pragma once

#include "app/widgets/ui_image.h"

/// The game's image button: a clickable image widget that glows while the pointer is over
/// it, by drawing a second, additive copy of its picture whose strength fades in and out.
/// The glow fades out while the button is held and is cut to nothing by a click. Without a
/// picture it draws nothing.
class TUILightButton : public TUIImage {
 public:
  /// The additive copy's alpha at full glow, relative to the world alpha.
  float LightPower = 0.5f;
  /// The glow level, 0 to 1.
  float o = 0;
  /// The glow level aimed at: 1 while the pointer is over the button. (`do` is a keyword.)
  float do_ = 0;

  void OnDraw() override;
  /// Reads nothing: a "LIGHTBUTTON" block sets only the common keys.
  void LoadTypeData(const TBlockFileRef& /*block*/) override {}
  void UpdateUI() override;
};

/// A clickable light button at (x, y) from a path (loaded filtered) or "[EMPTY]".
std::shared_ptr<TUILightButton> CreateUILightButton(const String& source, int x, int y,
                                                    TAppObj* parent, float power);
/// The same from an image already loaded.
std::shared_ptr<TUILightButton> CreateUILightButton(const TImagePtr& source, int x, int y,
                                                    TAppObj* parent, float power);
