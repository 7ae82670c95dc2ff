/*
 * Runs a delay and then a progress as two phases of the same `p`, with `isWorking` naming the
 * phase that Update advances.
 */
#include "framework/values/percenter.h"

#include "framework/values/timing.h"

float TPercenter::UpdateDelay() {
  p = AdvanceOver(p, 1, TimeDelay);
  if (!(p < 1)) {
    // The progress starts from 0 on the next Update, so the call that ends the delay still returns
    // 0.
    p = 0;
    isWorking = kWorking;
  }
  return 0;
}

float TPercenter::UpdateWorking() {
  p = AdvanceOver(p, 1, TimeToElapse);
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
      // After Finish `p` stays 1, yet later updates return 0.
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

std::shared_ptr<TPercenter> CreatePercenter(int timeToElapse, int timeDelay) {
  auto percenter = std::make_shared<TPercenter>();
  if (timeToElapse != 0) percenter->Start(timeToElapse, timeDelay);
  return percenter;
}
