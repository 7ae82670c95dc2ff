/*
 * Runs a power-up button from charging to use. The charge is read from the current profile and
 * shown as a slowly following fill; activation starts a progress value that drives the light rays
 * and the flash. `OnDraw` advances that progress and draws the rays, `OnDrawOutside` draws the
 * face, badge and padlock, and `UpdateUI` handles hover and passes a press to the level screen.
 */
#include "level/powerups/power_up_obj.h"

#include "app/widgets/ui_image.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "framework/values/timing.h"
#include "frontend/profile/profile.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"
#include "match3/data/chip_data.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

float TPowerUpObj::ChargeShare() {
  TProfile* player = CurrProfile.get();
  const int cap = PowerMaxCollect[static_cast<std::size_t>(Id)];
  // Without a profile there is no charge to read, and a cap of 0 would divide by zero.
  if (!player || cap <= 0) return 0;
  const float share = static_cast<float>(player->CurrPowerUp[static_cast<std::size_t>(Id)]) /
                      static_cast<float>(cap);
  // A charge of 45 with a cap of 30 gives 1.5 and is cut to 1, so the fill cannot grow past the
  // picture.
  return share < 0 ? 0 : share > 1 ? 1 : share;
}

void TPowerUpObj::OnDraw() {
  UpdateActivation();
  // Equal values mean that no activation is running, either because none has begun or because it
  // has reached 1.
  if (ActivePer == dActivePer || !EffectLight) return;
  SetBlend(Blend::Light);
  Rot += 5 * delta;
  float alpha = LightAlpha;
  // The rays fade in over the first fifth and out over the last. With `LightAlpha` 0.2, both 0.1
  // and 0.9 give an alpha of 0.1.
  if (ActivePer <= 0.2f) {
    alpha = LightAlpha * ActivePer / 0.2f;
  } else if (ActivePer >= 0.8f) {
    alpha = LightAlpha * (1 - (ActivePer - 0.8f) / 0.2f);
  }
  SetAlpha(alpha);
  const float cx = x + CenterX;
  const float cy = y + CenterY;
  // The same picture is drawn four times at different speeds and in both directions: `Rot` 80
  // gives turns of 80, -40, 60 and -20 degrees.
  for (const float turn : {1.0f, -0.5f, 0.75f, -0.25f}) {
    SetRotation(turn * Rot);
    DrawImage(EffectLight, cx, cy);
  }
  SetRotation(0);
  SetBlend(Blend::Alpha);
}

void TPowerUpObj::UpdateUI() {
  // The fade follows the target set in the previous call. The target then drops to 0 and is raised
  // again below only while the button is hovered or held, so leaving it fades the hover face out.
  OverA = MoveTowards(OverA, dOverA, 0.05f, -1);
  dOverA = 0;
  // `dActivePer` starts at 0 and both activation methods set it to 1, so hover and presses are
  // ignored before the first activation.
  if (dActivePer == 0) {
    OverA = 0;
    return;
  }
  if (!MainGame || MainGame->Mode != TMainGame::kModePlay) return;
  if (isOver || isHolded) dOverA = 1;
  if (isPressed) MainGame->UsePowerUp(Id);
}

void TPowerUpObj::Deactivate() {
  isActivated = false;
}

void TPowerUpObj::Activate() {
  isActivated = true;
  Rot = 0;
  ActivePer = 0;
  dActivePer = 1;
}

// Makes the button ready without the show: progress and target are both 1, so neither rays nor
// flash are drawn.
void TPowerUpObj::ActivateBack() {
  isActivated = true;
  Rot = 0;
  ActivePer = 1;
  dActivePer = 1;
}

int TPowerUpObj::isOverAlways() {
  return mouse->inRect(x - static_cast<float>(HandleX), y - static_cast<float>(HandleY),
                       static_cast<float>(w), static_cast<float>(h));
}

int TPowerUpObj::isFull() {
  // A charge saved above a cap that was lowered since counts as full.
  TProfile* player = CurrProfile.get();
  if (!player) return 0;
  return player->CurrPowerUp[static_cast<std::size_t>(Id)] >=
                 PowerMaxCollect[static_cast<std::size_t>(Id)]
             ? 1
             : 0;
}

int TPowerUpObj::GetPwrX() {
  return Int(x + CenterX);
}

int TPowerUpObj::GetPwrY() {
  return Int(y + CenterY);
}

void TPowerUpObj::Prepare() {
  // Sets the shown fill straight to the stored charge; otherwise it would creep there from its old
  // value.
  CurrP = ChargeShare();
}

void TPowerUpObj::DrawCollectingPer() {
  CurrP = MoveTowards(CurrP, ChargeShare(), 0.002f, -1);
  if (CurrP == 0 || !Image[0]) return;
  const float w0 = static_cast<float>(ImageWidth(Image[0]));
  const float h0 = static_cast<float>(ImageHeight(Image[0]));
  // Only the bottom part of the face is drawn, at its normal place. With a height of 100 and
  // `CurrP` 0.25, the cut is 75 and the lowest 25 rows appear at y + 75.
  const float cut = h0 - h0 * CurrP;
  DrawSubImageRect(Image[0], x, y + cut, w0, h0 * CurrP, 0, cut, w0, h0 * CurrP);
}

void TPowerUpObj::OnDrawOutside() {
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetAlpha(1);
  SetColor(255, 255, 255);
  TProfile* player = CurrProfile.get();
  const bool available = player && player->isPowerUpAvailable(Id);
  if (!isActivated) {
    if (Image[2]) DrawImage(Image[2], x, y);
    if (available) DrawCollectingPer();
    SetAlpha(1);
  } else if (OverA > 0) {
    if (Image[0]) DrawImage(Image[0], x, y);
    SetAlpha(OverA);
    if (Image[1]) DrawImage(Image[1], x, y);
  } else {
    if (Image[0]) DrawImage(Image[0], x, y);
    if (ActivePer != dActivePer && Image[0]) {
      SetBlend(Blend::Light);
      // The flash rises to 0.3 at progress 0.65 and falls back to 0 at 1, so it ends without a
      // jump.
      SetAlpha(ActivePer <= 0.65f ? 0.3f * ActivePer / 0.65f
                                  : 0.3f * (1 - (ActivePer - 0.65f) / 0.35f));
      DrawImage(Image[0], x, y);
      SetBlend(Blend::Alpha);
    }
  }
  SetAlpha(1);
  ResBack->OnDrawOutside();
  ResIcon->OnDrawOutside();
  if (!available && LockImg) {
    // The state is set again because drawing the badge and icon may have changed it.
    SetScale(1, 1);
    SetRotation(0);
    SetAlpha(1);
    SetBlend(Blend::Alpha);
    SetColor(255, 255, 255);
    const int halfW = Image[2] ? ImageWidth(Image[2]) / 2 : 0;
    const int halfH = Image[2] ? ImageHeight(Image[2]) / 2 : 0;
    DrawImage(LockImg, x + static_cast<float>(halfW), y + static_cast<float>(halfH));
  }
}

void TPowerUpObj::UpdateActivation() {
  ActivePer = MoveTowards(ActivePer, dActivePer, 0.01f, -1);
}

void TPowerUpObj::SetMyChip(TM3ChipData* cd) {
  Chip = cd;
  // Kinds without a slot of their own show no icon.
  const int slot = cd ? cd->id - 1 : -1;
  ResIcon->SetImage(slot >= 0 && slot < static_cast<int>(ResImage.size())
                        ? ResImage[static_cast<std::size_t>(slot)]
                        : nullptr);
}

std::shared_ptr<TPowerUpObj> CreatePowerUpObj(int id, const String& path, int x, int y,
                                              TAppObj* parent) {
  constexpr int kFaceFlags = kFilteredImage | kMipmappedImage;
  // The picture is shared, so only the first button loads it. Its handle goes to the middle so
  // that the rays turn about their centre.
  if (!TPowerUpObj::EffectLight) {
    TPowerUpObj::EffectLight = LoadImage(bDir + "gfx/gui/mainGame/Light.png", kFaceFlags);
    if (TPowerUpObj::EffectLight) MidHandleImage(TPowerUpObj::EffectLight);
  }
  auto button = std::make_shared<TPowerUpObj>();
  button->Id = id;
  button->Image[0] = LoadImage(path + "-Normal.png", kFaceFlags);
  button->Image[1] = LoadImage(path + "-Over.png", kFaceFlags);
  button->Image[2] = LoadImage(path + "-Disabled.png", kFaceFlags);
  button->isAvailableForClicking = true;
  if (parent) parent->AddObject(button, true);
  button->SetXY(static_cast<float>(x), static_cast<float>(y));
  // The hover face sets the clickable size; if it failed to load, the area is empty.
  button->w = button->Image[1] ? ImageWidth(button->Image[1]) : 0;
  button->h = button->Image[1] ? ImageHeight(button->Image[1]) : 0;
  button->ResBack = CreateUIImage(TPowerUpObj::ResBackImage, 90, 75, button.get());
  button->ResIcon = CreateUIImage(TPowerUpObj::ResImage[0], 0, 0, button->ResBack.get());
  button->ResBack->isToBeDrawAtOutside = true;
  button->ResIcon->isToBeDrawAtOutside = true;
  button->isActivated = false;
  return button;
}
