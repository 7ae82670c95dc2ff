#pragma once

#include <memory>

#include "platform/core/clock.h"

/// A clock that a test sets by hand; it becomes the game's clock while the guard lives.
class TManualClock : public TClock {
 public:
  int now = 1;
  int MilliSecs() override { return now; }
  void Delay(int ms) override { now += ms; }
  bool IsStepped() const override { return true; }
};

class TManualClockGuard {
 public:
  TManualClockGuard() {
    auto clock = std::make_unique<TManualClock>();
    clock_ = clock.get();
    SetClock(std::move(clock));
  }
  ~TManualClockGuard() { SetClock(nullptr); }
  TManualClock& operator*() { return *clock_; }
  TManualClock* operator->() { return clock_; }

 private:
  TManualClock* clock_;
};
