/*
 * Flies a chip to a point and hands it to a callback on arrival. An empty callback is skipped.
 */
#include "level/flying/fly_chip.h"

#include "match3/data/chip_data.h"
#include "platform/core/math.h"

void TFlyChip::OnDraw() {
  ApplyLook();
  if (Chip) Chip->Draw(Int(x), Int(y), 0);
}

void TFlyChip::OnDestroy() {
  if (AtEndChipFunc && Chip) AtEndChipFunc(*Chip);
}

std::shared_ptr<TFlyChip> CreateFlyChip(TM3ChipData& chip, int x1, int y1, int x2, int y2,
                                        int flyTime, std::function<void(TM3ChipData&)> atEnd) {
  auto flight = std::make_shared<TFlyChip>();
  const auto fx = [](int v) { return static_cast<float>(v); };
  // A control point midway between the ends makes the path a straight line.
  flight->SetTrack(fx(x1), fx(y1), fx(x2), fx(y2), (fx(x1) + fx(x2)) / 2, (fx(y1) + fx(y2)) / 2,
                   kNoSecondControl, 0);
  // Held by address, so the chip must live until the callback has run.
  flight->Chip = &chip;
  flight->AtEndChipFunc = std::move(atEnd);
  flight->SetLifeTime(flyTime);
  AddFlyObject(flight);
  return flight;
}
