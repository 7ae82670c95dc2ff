/*
 * Holds the one installed clock and passes the free functions on to it, making a real clock when
 * one is first needed or after SetClock was given none.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::unique_ptr<TClock>& Installed() {
  static std::unique_ptr<TClock> clock;
  return clock;
}

}  // namespace

TRealClock::TRealClock() : startNs_(NowNs()) {}

int TRealClock::MilliSecs() {
  return static_cast<int>((NowNs() - startNs_) / 1000000 + 1);
}

void TRealClock::Delay(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void TFramePacer::Wait(TClock& clock, int hertz) {
  hertz = std::max(hertz, 1);
  const int now = clock.MilliSecs();
  // Counted from the schedule's start, so rounding does not add up: at 60 a second the ticks fall
  // 16, 33 and 50 ms after it.
  const int next = static_cast<int>(startMs_ + (ticks_ + 1) * 1000 / hertz);
  // Rounded up, 17 at 60 a second; with 16, an ordinary 17 ms gap would restart the schedule.
  const int period = (1000 + hertz - 1) / hertz;
  if (!started_ || hertz != hertz_ || now > next || next - now > period) {
    started_ = true;
    hertz_ = hertz;
    startMs_ = now;
    ticks_ = 0;
    return;
  }
  clock.Delay(next - now);
  ++ticks_;
}

void SetClock(std::unique_ptr<TClock> clock) {
  Installed() = std::move(clock);
}

TClock& CurrentClock() {
  auto& clock = Installed();
  if (!clock) clock = std::make_unique<TRealClock>();
  return *clock;
}

int MilliSecs() {
  return CurrentClock().MilliSecs();
}
void Delay(int ms) {
  CurrentClock().Delay(ms);
}
void ClockFlip() {
  CurrentClock().OnFlip();
}
