/*
 * Flies a cleared chip to a power-up button along a random curve. Creation fixes path and
 * duration, OnUpdate() derives turn and fade from Per, and the button is charged only in
 * OnDestroy().
 */
#include "level/flying/fly_collect_chip.h"

#include "level/powerups/power_up_obj.h"
#include "level/screen/main_game.h"
#include "match3/data/chip_data.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

void TFlyCollectChip::OnUpdate() {
  // The turn slows towards the end and finishes upright at 360 degrees.
  Rotation = 360 * Sin(90 * Per);
  Alpha = Per < 0.8f ? 1 : 1 - (Per - 0.8f) / 0.2f;
}

void TFlyCollectChip::OnDraw() {
  SetColor(255, 255, 255);
  SetAlpha(Alpha);
  SetScale(1, 1);
  SetRotation(Rotation);
  SetBlend(Blend::Alpha);
  if (Chip) Chip->Draw(Int(x), Int(y), 0);
}

void TFlyCollectChip::OnDestroy() {
  if (MainGame && Target) MainGame->AddPowerUpCollect(Target->Id);
}

std::shared_ptr<TFlyCollectChip> CreateFlyCollectChip(TM3ChipData& chip, TPowerUpObj& button, int x,
                                                      int y) {
  auto flight = std::make_shared<TFlyCollectChip>();
  flight->Chip = &chip;
  flight->Target = &button;
  const float sx = static_cast<float>(x);
  const float sy = static_cast<float>(y);
  const float ex = static_cast<float>(button.GetPwrX());
  const float ey = static_cast<float>(button.GetPwrY());
  // A negative share lets the chip back away first. From x 200 to 600 the shares give 160 to 300,
  // and the offset widens that to 10 to 450.
  const float c1x = sx + (ex - sx) * Rnd(-0.1f, 0.25f) + static_cast<float>(Rand(-150, 150));
  const float c1y = sy + (ey - sy) * Rnd(-0.1f, 0.25f) + static_cast<float>(Rand(-150, 150));
  const float c2x = sx + (ex - sx) * Rnd(0.75f, 1.1f) + static_cast<float>(Rand(-150, 150));
  const float c2y = sy + (ey - sy) * Rnd(0.75f, 1.1f) + static_cast<float>(Rand(-150, 150));
  flight->SetTrack(sx, sy, ex, ey, c1x, c1y, c2x, c2y);
  flight->SetPosition(sx, sy);
  // Random durations let chips cleared together arrive one by one.
  flight->SetLifeTime(Rand(1000, 1500));
  AddFlyObject(flight);
  return flight;
}
