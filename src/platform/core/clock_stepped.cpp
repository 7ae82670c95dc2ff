/*
 * Computes time from a frame count and summed delays, so rounding does not build up: three frames
 * add exactly 50 ms.
 */
#include "platform/core/clock.h"

int TSteppedClock::MilliSecs() {
  return static_cast<int>(startMs_ + frames_ * 1000 / 60 + delayedMs_);
}

void TSteppedClock::Delay(int ms) {
  if (ms > 0) delayedMs_ += ms;
}
