/*
 * Sends cars along a road and drops them once they have left. OnPrepare sets the first wait; after
 * that each OnDraw runs Update, which may add a car, and then moves and draws them all. Waits and
 * car kinds depend on the current map, which is looked up anew each time and may be absent.
 */
#include "map/objects/car_object.h"

#include "app/system/app_clock.h"
#include "map/model/map.h"
#include "platform/core/random.h"

namespace {
/// The shortest wait for the next car at a progress, for the first car after a prepare and
/// for every later one.
int FirstCarWait(float progress) {
  if (progress <= 0.25f) return 10000;
  if (progress <= 0.4f) return 8000;
  if (progress <= 0.6f) return 6000;
  return 4000;
}
int NextCarWait(float progress) {
  if (progress <= 0.25f) return 12000;
  if (progress <= 0.4f) return 10000;
  if (progress <= 0.6f) return 8000;
  return 6000;
}
// With no current map every object counts as absent.
bool OnCurrentMap(int id) {
  const auto map = CurrentMap();
  return map && map->isObjectById(id);
}
float Progress() {
  const auto map = CurrentMap();
  return map ? map->CountProgress() : 0;
}
}  // namespace

void TCarObject::OnLoad(const TBlockFilePtr& block) {
  Side = GetBFInt(block, "Side", 0);
  y = GetBFInt(block, "y", 0);
}

void TCarObject::OnSave(const TBlockFilePtr& block) {
  AddIntToBlock(block, "Side", Side, 0, 0);
  AddIntToBlock(block, "y", y, 0, 0);
}

void TCarObject::OnPrepare() {
  const int wait = FirstCarWait(Progress());
  NextCarTime = AppMilliSecs() + Rand(wait, wait + 4000);
}

void TCarObject::Update() {
  if (AppMilliSecs() <= NextCarTime) return;
  // With object 32 on the map the wait is 4 to 8 seconds, whatever the progress.
  if (OnCurrentMap(32)) {
    NextCarTime = AppMilliSecs() + Rand(4000, 8000);
  } else {
    const int wait = NextCarWait(Progress());
    NextCarTime = AppMilliSecs() + Rand(wait, wait + 4000);
  }
  AddCar();
}

void TCarObject::AddCar() {
  // Cars of a road without a side would stand still and never leave.
  if (Side != -1 && Side != 1) return;
  auto car = std::make_shared<TCar>();
  car->y = y;
  car->x = Side == -1 ? 2150.0f : -64.0f;
  car->Dir = Side;
  const bool has23 = OnCurrentMap(23);
  const bool has15 = OnCurrentMap(15);
  const bool has27 = OnCurrentMap(27);
  const int r = Rand(1, 10);
  if (r <= 3) {
    car->n = Rand(0, 1);
    // Kind 0 needs object 27, and on roads with y below 360 also object 15; kind 1 needs object
    // 23. A kind not yet allowed is drawn again from 2 to 10, so a car comes either way.
    if ((car->n == 0 && ((y < 360 && !has15) || !has27)) || (car->n == 1 && !has23)) {
      car->n = Rand(2, 10);
    }
  } else {
    car->n = Rand(2, 10);
  }
  if (car->n == 4 || car->n == 5 || car->n == 9) car->DrawDir = -1;
  Cars.AddLast(car);
}

void TCarObject::OnDraw() {
  Update();
  const auto map = CurrentMap();
  const float mx = map ? map->Mx : 0;
  for (auto it = Cars.begin(); it != Cars.end(); ++it) {
    // The link is removed during the walk, which then goes on with the next car.
    if ((*it)->Draw(mx) == 1) Cars.RemoveLink(it.Link());
  }
}
