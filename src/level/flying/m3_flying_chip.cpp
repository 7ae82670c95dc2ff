/*
 * Flies a single chip in a straight line with eased alpha, scale and rotation. The chip's raw
 * pointer back to the flight is set by the factory and cleared on arrival or detaching, if it
 * still names this flight.
 */
#include "level/flying/m3_flying_chip.h"

#include "match3/board/chip.h"
#include "match3/data/chip_data.h"
#include "platform/core/math.h"

void TM3FlyingChip::OnDraw() {
  ApplyLook();
  if (Chip->cd) Chip->cd->Draw(Int(x), Int(y), 0);
}

void TM3FlyingChip::OnDestroy() {
  Detach();
}

void TM3FlyingChip::Detach() {
  if (Chip->myM3FlyingChip == this) Chip->myM3FlyingChip = nullptr;
}

std::shared_ptr<TM3FlyingChip> CreateM3FlyingChip(const std::shared_ptr<TM3Chip>& chip, int x1,
                                                  int y1, int x2, int y2, int flyTime, float startA,
                                                  float endA, float startRot, float endRot,
                                                  float startS, float endS) {
  auto flight = std::make_shared<TM3FlyingChip>();
  const auto fx = [](int v) { return static_cast<float>(v); };
  // A control point halfway between the ends makes the quadratic curve a straight, evenly paced
  // line: from x 100 to 300 the control is 200, and a quarter of the way gives 150.
  flight->SetTrack(fx(x1), fx(y1), fx(x2), fx(y2), (fx(x1) + fx(x2)) / 2, (fx(y1) + fx(y2)) / 2,
                   kNoSecondControl, 0);
  flight->SetProperties(startA, endA, startRot, endRot, startS, endS);
  flight->SetLifeTime(flyTime);
  flight->Chip = chip;
  chip->myM3FlyingChip = flight.get();
  AddFlyObject(flight);
  return flight;
}
