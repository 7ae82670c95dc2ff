#include "map/decorations/map_crowd.h"

#include "app/system/app_clock.h"
#include "framework/core/frame_delta.h"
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
  const float step = 0.05f * delta;
  if (ady < target) {
    ady = ady + step > target ? target : ady + step;
  } else if (ady > target) {
    ady = ady - step < target ? target : ady - step;
  }
  y = static_cast<float>(BaseY) + ady;
}
