#include "framework/values/pulsar.h"

#include <algorithm>

#include "framework/core/frame_delta.h"
#include "framework/values/timing.h"
#include "platform/random.h"

namespace {

constexpr float kFps = 60;

float Advance(float value, float target, int duration) {
  return MoveTowards(value, target, StepPerFrame(duration, kFps), -1);
}

float OtherEnd(float end) {
  return end == 0 ? 1.0f : 0.0f;
}

}  // namespace

float TPulsar::Update() {
  if (p < dp) {
    p += speed * delta;
    if (p > dp) p = dp;
  }
  if (p > dp) {
    p -= speed * delta;
    if (p < dp) p = dp;
  }
  if (p == dp) dp = OtherEnd(dp);
  return p;
}

float TTimePulsar::Update() {
  p = Advance(p, dp, Time);
  if (p == dp) dp = OtherEnd(dp);
  return p;
}

void TAdvTimePulsar::UpdatePer(int duration) {
  p = std::clamp(Advance(p, dp, duration), 0.0f, 1.0f);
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

float TPercenter::UpdateDelay() {
  p = Advance(p, 1, TimeDelay);
  if (!(p < 1)) {
    p = 0;
    isWorking = kWorking;
  }
  return 0;
}

float TPercenter::UpdateWorking() {
  p = Advance(p, 1, TimeToElapse);
  if (!(p < 1)) Finish();
  return p;
}

float TPercenter::Update() {
  switch (isWorking) {
    case kDelaying:
      UpdateDelay();
      return 0;
    case kWorking:
      return UpdateWorking();
    default:
      return 0;
  }
}

void TPercenter::Start(int timeToElapse, int timeDelay) {
  TimeToElapse = timeToElapse;
  TimeDelay = timeDelay;
  p = 0;
  isWorking = timeDelay != 0 ? kDelaying : kWorking;
}

void TPercenter::Finish() {
  p = 1;
  isWorking = kIdle;
}

void TAppTimer::Start() {
  Per = 0;
  dPer = 1;
}

bool TAppTimer::Update() {
  Per = Advance(Per, dPer, Time);
  if (Per != dPer) return false;
  Start();
  return true;
}

float TAppPerTimer::Count(bool loop) {
  Per = Advance(Per, dPer, Time);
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

std::shared_ptr<TPulsar> CreatePulsar(float speed, int start) {
  auto pulsar = std::make_shared<TPulsar>();
  pulsar->speed = speed;
  pulsar->p = start == -1 ? static_cast<float>(Rand(0, 1)) : static_cast<float>(start);
  pulsar->dp = pulsar->p == 0 ? 1.0f : 0.0f;
  return pulsar;
}

std::shared_ptr<TTimePulsar> CreateTimePulsar(int time) {
  auto pulsar = std::make_shared<TTimePulsar>();
  pulsar->Time = time;
  pulsar->p = static_cast<float>(Rand(0, 1));
  pulsar->dp = pulsar->p == 0 ? 1.0f : 0.0f;
  return pulsar;
}

std::shared_ptr<TAdvTimePulsar> CreateAdvTimePulsar(int raise, int show, int lieDown, int hide) {
  auto pulsar = std::make_shared<TAdvTimePulsar>();
  pulsar->Time = {raise, show, lieDown, hide};
  pulsar->p = 0;
  pulsar->dp = 1;
  return pulsar;
}

std::shared_ptr<TPercenter> CreatePercenter(int timeToElapse, int timeDelay) {
  auto percenter = std::make_shared<TPercenter>();
  if (timeToElapse != 0) percenter->Start(timeToElapse, timeDelay);
  return percenter;
}

std::shared_ptr<TAppTimer> CreateAppTimer(int time) {
  auto timer = std::make_shared<TAppTimer>();
  timer->Time = time;
  timer->Start();
  return timer;
}

std::shared_ptr<TAppPerTimer> CreateAppPerTimer(int time) {
  auto timer = std::make_shared<TAppPerTimer>();
  timer->Time = time;
  timer->Start();
  return timer;
}
