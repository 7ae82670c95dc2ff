/*
 * Draws a map picture and adds glow effects while its opacity is away from its target. The hit
 * test, the glow bursts and the centre share one rectangle helper, which asks the virtual
 * GetImage, so a subclass that swaps pictures changes all three. The rectangle stays in map
 * coordinates; the scroll is added only where the mouse or the screen is involved.
 */
#include "map/draw/map_draw_image.h"

#include "app/system/app_clock.h"
#include "effects/recipes/scenery_recipes.h"
#include "framework/core/data_folder.h"
#include "framework/input/mouse.h"
#include "map/draw/loaded_image.h"
#include "map/model/map.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

bool TMapDrawImage::PictureRect(int& left, int& top, int& width, int& height) {
  const TImagePtr image = GetImage();
  if (!image) return false;
  // The handle is subtracted because drawing places the picture's handle, not its corner, at x and
  // y.
  left = Int(static_cast<float>(x) - ImageXHandle(image));
  top = Int(y - ImageYHandle(image));
  width = ImageWidth(image);
  height = ImageHeight(image);
  return true;
}

int TMapDrawImage::isOver() {
  int left = 0, top = 0, width = 0, height = 0;
  if (!PictureRect(left, top, width, height) || !mouse) return 0;
  return mouse->inRect(MapX() + static_cast<float>(left), static_cast<float>(top),
                       static_cast<float>(width), static_cast<float>(height));
}

void TMapDrawImage::UpdateEffect() {
  if (Alpha == dAlpha || AppMilliSecs() <= partTime) return;
  if (dAlpha != 1 && dAlpha != 0) return;
  int left = 0, top = 0, width = 0, height = 0;
  if (!PictureRect(left, top, width, height)) return;
  partTime = AppMilliSecs() + 50;
  for (int k = 0; k < 3; ++k) {
    const int gx = left + Rand(0, width);
    const int gy = top + Rand(0, height);
    if (dAlpha == 1) {
      EmitYellowGlowRise(gx, gy, TMap::Package.get());
    } else {
      EmitRedGlowRise(gx, gy, TMap::Package.get());
    }
  }
}

void TMapDrawImage::OnDraw() {
  if (nodraw != 0) return;
  SetAlpha(Alpha * SpecAlpha);
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  const TImagePtr image = GetImage();
  const float drawX = MapX() + static_cast<float>(x);
  DrawImage(image, drawX, y);
  if (Alpha != dAlpha) {
    SetBlend(Blend::Light);
    // The sine climbs to 1 at Alpha 0.25, is back at 0 at 0.5 and negative above that, so the
    // additive copy shows only in the lower half of the opacity range, whichever way the fade
    // runs.
    SetAlpha(Sin(360.0f * Alpha));
    DrawImage(image, drawX, y);
    SetAlpha(Alpha);
    SetBlend(Blend::Alpha);
  }
  // Extra layers start with alpha blending restored, and a picture that is not drawn gets none of
  // them.
  OnDraw2();
}

void TMapDrawImage::OnLoad(const TBlockFilePtr& block) {
  // Relies on url being read already, which Load does before it calls this.
  obj = TLoadedImage::LoadSpecImage(bDir + "gfx/Map/" + url);
  nodraw = GetBFInt(block, "No", 0);
}

void TMapDrawImage::OnSave(const TBlockFilePtr& block) {
  if (nodraw != 0) AddIntToBlock(block, "No", nodraw, 0, 0);
}

int TMapDrawImage::GetCenterX() {
  int left = 0, top = 0, width = 0, height = 0;
  if (!PictureRect(left, top, width, height)) return 0;
  return left + width / 2;
}

TImagePtr TMapDrawImage::GetImage() {
  return obj;
}

// Asking for the picture can also swap it, and hit tests and glow bursts ask too. The time check
// keeps swaps at least 400 ms apart however many calls a frame makes.
TImagePtr TMapDrawCarImage::GetImage() {
  if (AppMilliSecs() > switchTime) {
    switchTime = AppMilliSecs() + 400;
    switch_ = 1 - switch_;
  }
  return switch_ == 1 ? img2 : obj;
}

// Repeats the base class's reading instead of calling it, so a field added there must be read here
// as well.
void TMapDrawCarImage::OnLoad(const TBlockFilePtr& block) {
  url2 = GetBFString(block, "Url2", 0);
  obj = TLoadedImage::LoadSpecImage(bDir + "gfx/Map/" + url);
  nodraw = GetBFInt(block, "No", 0);
  img2 = LoadImage(bDir + "gfx/map/" + url2);
}

void TMapDrawCarImage::OnSave(const TBlockFilePtr& block) {
  TMapDrawImage::OnSave(block);
  AddStringToBlock(block, "Url2", url2, 0, 0);
}
