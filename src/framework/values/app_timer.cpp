#include "framework/values/app_timer.h"

#include "framework/values/timing.h"

void TAppTimer::Start() {
  Per = 0;
  dPer = 1;
}

bool TAppTimer::Update() {
  Per = AdvanceOver(Per, dPer, Time);
  if (Per != dPer) return false;
  Start();
  return true;
}

std::shared_ptr<TAppTimer> CreateAppTimer(int time) {
  auto timer = std::make_shared<TAppTimer>();
  timer->Time = time;
  timer->Start();
  return timer;
}
