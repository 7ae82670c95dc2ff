/*
 * Bobs the picture around the y it had on its first update, by easing an offset towards -1 or 1
 * and swapping that target about every second.
 */
#include "map/decorations/map_crowd.h"

#include "app/system/app_clock.h"
#include "framework/values/timing.h"
#include "platform/core/math.h"

void TMapCrowd::OnUpdate() {
  if (!BaseTaken) {
    BaseX = x;
    BaseY = Int(y);
    BaseTaken = true;
  }
  if (AppMilliSecs() > Time) {
    Time = AppMilliSecs() + 1000;
    Switch = 1 - Switch;
  }
  dBaseY = Switch == 1 ? -1 : 1;
  const float target = static_cast<float>(dBaseY);
  ady = MoveTowards(ady, target, 0.05f, -1);
  y = static_cast<float>(BaseY) + ady;
}
