#pragma once

#include <memory>

#include "app/scene/app_obj.h"

class TUIImage;

/// A small star of the level screen's upper panel that fades in with an eased alpha when shown
/// and vanishes at once when hidden. The level screen hides its three at every level start and
/// nothing shows them.
class TUIStar : public TAppObj {
 public:
  std::shared_ptr<TUIImage> Image;
  float p = 0;
  float dp = 0;

  void OnUpdate() override;
  virtual void Hide();
  virtual void Show();
};

std::shared_ptr<TUIStar> CreateUIStar(const String& path, int x, int y, TAppObj* parent);
