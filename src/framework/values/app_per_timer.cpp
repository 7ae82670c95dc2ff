#include "framework/values/app_per_timer.h"

#include "framework/values/timing.h"

float TAppPerTimer::Count(bool loop) {
  Per = AdvanceOver(Per, dPer, Time);
  if (Per > 1) {
    if (loop) {
      Per -= 1;
    } else {
      Per = 1;
    }
  }
  if (loop && Per == 1) Per = 0;
  if (Per < 0) Per = 0;
  return Per;
}

void TAppPerTimer::Reset(int time) {
  Time = time;
  Start();
}

std::shared_ptr<TAppPerTimer> CreateAppPerTimer(int time) {
  auto timer = std::make_shared<TAppPerTimer>();
  timer->Time = time;
  timer->Start();
  return timer;
}
