/*
 * Carries a chip round a fixed centre while cross-fading its old kind into its new one. The
 * factory turns the start point into a radius and an angle, the flight's progress turns that
 * angle, and arrival writes the new kind into the chip. The flight shares ownership of the chip,
 * which holds only a raw pointer back, so arrival and detaching both have to clear that pointer.
 */
#include "level/flying/fly_out_and_in_chip.h"

#include <cmath>

#include "app/system/app_clock.h"
#include "match3/board/chip.h"
#include "match3/data/chip_data.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

void TFlyOutAndFlyInChip::UpdatePosition() {
  // The sine makes the turn fast at first and slow at the end: from an angle of 0 with `DIr` 1,
  // `Per` 0.5 already gives about 255 degrees. `Per` 1 adds a full 360, which is the starting
  // place again.
  CurrRot = Angle + Sin(90 * Per) * DIr * 360;
  x = static_cast<float>(Cx) + Cos(CurrRot) * Dist;
  y = static_cast<float>(Cy) + Sin(CurrRot) * Dist;
}

void TFlyOutAndFlyInChip::OnDraw() {
  CurrA = Per;
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetAlpha(1 - Per);
  if (CurrCD) CurrCD->Draw(Int(x), Int(y), 0);
  SetAlpha(Per);
  if (NextCD) NextCD->Draw(Int(x), Int(y), 0);
  SetScale(1, 1);
}

void TFlyOutAndFlyInChip::OnDestroy() {
  Chip->cd = NextCD;
  Detach();
}

void TFlyOutAndFlyInChip::Detach() {
  // The pointer is cleared only if it still names this flight, so a newer flight of the same chip
  // keeps its mark.
  if (Chip->myFlyOut == this) Chip->myFlyOut = nullptr;
}

std::shared_ptr<TFlyOutAndFlyInChip> CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip,
                                                              TM3ChipData* newChipData, int x,
                                                              int y, int delay, int flyTime) {
  auto flight = std::make_shared<TFlyOutAndFlyInChip>();
  const int dx = x - TFlyOutAndFlyInChip::Cx;
  const int dy = y - TFlyOutAndFlyInChip::Cy;
  flight->Dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  flight->Angle = ATan2(static_cast<float>(dy), static_cast<float>(dx));
  flight->StartTime = AppMilliSecs() + delay;
  flight->SetLifeTime(flyTime);
  flight->SetPosition(static_cast<float>(x), static_cast<float>(y));
  flight->CurrCD = chip->cd;
  flight->NextCD = newChipData;
  flight->Chip = chip;
  flight->CurrA = 1;
  flight->CurrS = 1;
  flight->CurrRot = 0;
  flight->DIr = Rand(0, 1) != 0 ? -1 : 1;
  chip->myFlyOut = flight.get();
  AddFlyObject(flight);
  return flight;
}
