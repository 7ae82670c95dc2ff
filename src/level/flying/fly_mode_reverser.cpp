/*
 * Flies a tool's image back to its button and restores the power-up on arrival. The base class
 * moves it, while UpdateObject() replaces the eased look with a plain fade.
 */
#include "level/flying/fly_mode_reverser.h"

#include "level/screen/main_game.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

void TFlyModeReverser::OnDraw() {
  ApplyLook();
  if (img) DrawImage(img, x, y);
}

void TFlyModeReverser::UpdateObject() {
  // Opaque up to Per 0.8, then fading evenly: 0.5 at Per 0.9.
  CurrA = Per < 0.8f ? 1 : 1 - (Per - 0.8f) / 0.2f;
  CurrS = 1;
  CurrRot = 0;
}

void TFlyModeReverser::OnDestroy() {
  if (MainGame) MainGame->ReversePowerUpNow(PwrId);
}

std::shared_ptr<TFlyModeReverser> CreateFlyModeReverser(const TImagePtr& image, int x1, int y1,
                                                        int x2, int y2, int pwrId, int flyTime) {
  auto flight = std::make_shared<TFlyModeReverser>();
  const float sx = static_cast<float>(x1);
  const float sy = static_cast<float>(y1);
  // Only the end is shifted by half the image, not the start or the control point.
  const float ex = static_cast<float>(x2 - ImageWidth(image) / 2);
  const float ey = static_cast<float>(y2 - ImageHeight(image) / 2);
  // The control point lies beyond the target: at a factor of 1.2 the path runs about 3% too far
  // before returning, leaving the image shift aside.
  const float cx = sx + static_cast<float>(x2 - x1) * Rnd(1.1f, 1.25f);
  const float cy = sy + static_cast<float>(y2 - y1) * Rnd(1.1f, 1.25f);
  flight->SetTrack(sx, sy, ex, ey, cx, cy, kNoSecondControl, 0);
  flight->SetPosition(sx, sy);
  flight->img = image;
  flight->PwrId = pwrId;
  flight->SetLifeTime(flyTime);
  AddFlyObject(flight);
  return flight;
}
