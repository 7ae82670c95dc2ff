/*
 * Flies a whole board cell by drawing its contents at the flight's moving place. The factory marks
 * the tile with a raw pointer to the flight, and the flight keeps the tile alive in return.
 * Landing plays a sound and removes the mark, while detaching removes the mark silently.
 */
#include "level/flying/fly_tile.h"

#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/data/tile_data.h"
#include "platform/core/math.h"

void TM3FlyingTile::OnDraw() {
  ApplyLook();
  if (t->td[0]) t->td[0]->Draw(Int(x), Int(y));
  const auto& chip = t->GetMyChip();
  if (chip && chip->cd) chip->cd->Draw(Int(x), Int(y), 0);
  if (!t->obstacles.empty()) t->drawObstaclesAt(x, y);
}

void TM3FlyingTile::OnDestroy() {
  PlayFlyingTileSound();
  Detach();
}

void TM3FlyingTile::Detach() {
  // A later flight may have taken the cell over; only this flight's mark is taken away.
  if (t->myM3FlyingTile == this) t->myM3FlyingTile = nullptr;
}

std::shared_ptr<TM3FlyingTile> CreateM3FlyingTile(const std::shared_ptr<TM3Tile>& tile,
                                                  const TTileFlight& f) {
  auto flight = std::make_shared<TM3FlyingTile>();
  // The mark is set at creation, not at `StartTime`, so the tile already counts as flying while
  // the flight waits out its delay.
  tile->myM3FlyingTile = flight.get();
  flight->StartTime = AppMilliSecs() + f.delay;
  flight->SetTrack(static_cast<float>(f.x1), static_cast<float>(f.y1), static_cast<float>(f.x2),
                   static_cast<float>(f.y2), static_cast<float>(f.mx1), static_cast<float>(f.my1),
                   static_cast<float>(f.mx2), static_cast<float>(f.my2));
  flight->SetLifeTime(f.flyTime);
  flight->SetProperties(f.startA, f.endA, f.startRot, f.endRot, f.startS, f.endS);
  flight->t = tile;
  AddFlyObject(flight);
  return flight;
}
