#include "framework/values/adv_time_pulsar.h"

#include <algorithm>

#include "framework/values/timing.h"

void TAdvTimePulsar::UpdatePer(int duration) {
  p = std::clamp(AdvanceOver(p, dp, duration), 0.0f, 1.0f);
}

float TAdvTimePulsar::Update() {
  switch (State) {
    case kRise:
      return Update_Raise();
    case kShow:
      return Update_Show();
    case kLieDown:
      return Update_LieDown();
    case kHide:
      return Update_Hide();
    default:
      return 0;
  }
}

float TAdvTimePulsar::Update_Raise() {
  dp = 1;
  UpdatePer(Time[kRise]);
  if (p != 1) return p;
  State = kShow;
  p = 0;
  return 1;
}

float TAdvTimePulsar::Update_Show() {
  UpdatePer(Time[kShow]);
  if (p == 1) {
    State = kLieDown;
    p = 1;
    dp = 0;
  }
  return 1;
}

float TAdvTimePulsar::Update_LieDown() {
  UpdatePer(Time[kLieDown]);
  if (p == 0) {
    State = kHide;
    dp = 1;
  }
  return p;
}

float TAdvTimePulsar::Update_Hide() {
  UpdatePer(Time[kHide]);
  if (p == 1) {
    State = kRise;
    p = 0;
    dp = 1;
  }
  return 0;
}

std::shared_ptr<TAdvTimePulsar> CreateAdvTimePulsar(int raise, int show, int lieDown, int hide) {
  auto pulsar = std::make_shared<TAdvTimePulsar>();
  pulsar->Time = {raise, show, lieDown, hide};
  pulsar->p = 0;
  pulsar->dp = 1;
  return pulsar;
}
