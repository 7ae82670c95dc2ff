/*
 * Builds the glowing image button and runs its glow. The creators set the position and the
 * picture, then a shared helper takes the size from the picture, makes the button clickable and
 * adds it to its parent. Each update moves the glow level, and the draw lays a second copy over
 * the picture at that strength.
 */
#include "app/widgets/ui_light_button.h"

#include "framework/core/frame_delta.h"
#include "platform/graphics/draw.h"

namespace {
constexpr float kGlowStep = 0.05f;

std::shared_ptr<TUILightButton> FinishLightButton(std::shared_ptr<TUILightButton> button,
                                                  TAppObj* parent, float power) {
  button->w = ImageWidth(button->obj);
  button->h = ImageHeight(button->obj);
  button->LightPower = power;
  button->isAvailableForClicking = true;
  button->TGameUI::Init();
  if (parent) parent->AddObject(button, true);
  return button;
}
}  // namespace

std::shared_ptr<TUILightButton> CreateUILightButton(const String& source, int x, int y,
                                                    TAppObj* parent, float power) {
  auto button = std::make_shared<TUILightButton>();
  button->SetXY(static_cast<float>(x), static_cast<float>(y));
  if (!source.IsEmpty() && !(source == kEmptyImage)) {
    button->obj = LoadImage(source, kFilteredImage);
  }
  return FinishLightButton(std::move(button), parent, power);
}

std::shared_ptr<TUILightButton> CreateUILightButton(const TImagePtr& source, int x, int y,
                                                    TAppObj* parent, float power) {
  auto button = std::make_shared<TUILightButton>();
  button->SetXY(static_cast<float>(x), static_cast<float>(y));
  button->obj = source;
  return FinishLightButton(std::move(button), parent, power);
}

void TUILightButton::OnDraw() {
  if (!obj) return;
  SetBlend(kBlendAlpha);
  DrawImage(obj, x, y, 0);
  if (o != 0) {
    // The three factors multiply: a glow of 0.5, a world alpha of 1 and a LightPower of 0.5 give
    // 0.25.
    SetAlpha(o * Alpha * LightPower);
    SetBlend(kBlendLight);
    DrawImage(obj, x, y, 0);
    SetBlend(kBlendAlpha);
  }
}

void TUILightButton::UpdateUI() {
  // The step still uses the target of the previous update, as the target is renewed only below.
  // During a hold isOver stays false, which makes the target 0.
  StepTowards(o, do_, kGlowStep);
  do_ = isOver ? 1.0f : 0.0f;
  // Comes after the step, so that the step cannot raise the level again in the update of the
  // click.
  if (isPressed) o = 0;
}
