#include "level/flying/fly_odpad_chip.h"

#include "framework/core/frame_delta.h"
#include "match3/data/chip_data.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

void TFlyOdpadChip::UpdatePer() {
  // The fall has no length of its own: it is over once the chip has left the screen.
  if (y > kBottom) Per = 1;
}

void TFlyOdpadChip::UpdatePosition() {
  vy += kGravity * delta;
  x += vx * delta;
  y += vy * delta;
}

void TFlyOdpadChip::OnDraw() {
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetAlpha(1);
  SetScale(1, 1);
  SetRotation(0);
  if (Chip) Chip->Draw(Int(x), Int(y), 0);
}

std::shared_ptr<TFlyOdpadChip> CreateFlyOdpadChip(TM3ChipData& chip, int x, int y, float vx,
                                                  float vy) {
  auto flight = std::make_shared<TFlyOdpadChip>();
  flight->Chip = &chip;
  flight->SetPosition(static_cast<float>(x), static_cast<float>(y));
  flight->vx = vx;
  flight->vy = vy;
  AddFlyObject(flight);
  return flight;
}
