/*
 * Sends a spinning chip along an arc and ends it in an explosion ring. The base class moves and
 * turns it; OnDraw() applies that look before the chip draws itself.
 */
#include "level/flying/fly_attack_chip.h"

#include "effects/recipes/explosion_recipes.h"
#include "level/screen/main_game.h"
#include "match3/data/chip_data.h"
#include "platform/core/math.h"

void TFlyAttackChip::OnDraw() {
  ApplyLook();
  if (Chip) Chip->Draw(Int(x), Int(y), 0);
}

void TFlyAttackChip::OnDestroy() {
  EmitExplosionRingStaggered(Int(x), Int(y), 1, 0, 500, 25, 0, 255, 255, 1,
                             MainGame ? MainGame->SecondPackage.get() : nullptr);
}

std::shared_ptr<TFlyAttackChip> CreateFlyAttackChip(TM3ChipData& chip, int x1, int y1, int x2,
                                                    int y2, int flyTime) {
  auto flight = std::make_shared<TFlyAttackChip>();
  const auto fx = [](int v) { return static_cast<float>(v); };
  // The control point lies 128 above the start; between two points at y 400 the path peaks at 336.
  flight->SetTrack(fx(x1), fx(y1), fx(x2), fx(y2), (fx(x1) + fx(x2)) / 2, fx(y1) - 128,
                   kNoSecondControl, 0);
  flight->SetProperties(1, 1, 0, 1440, 1, 1);
  // Only the address is kept, so the chip must outlive the flight.
  flight->Chip = &chip;
  flight->SetLifeTime(flyTime);
  AddFlyObject(flight);
  return flight;
}
