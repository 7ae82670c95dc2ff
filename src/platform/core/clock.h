#pragma once

#include <memory>

/// The game's millisecond clock and what waits on it. The real clock counts the milliseconds
/// since the program started (from 1, so that 0 can mean "no reading yet") on a monotonic
/// source. The stepped clock belongs to tests: it stands still except at each frame flip,
/// where it advances by 1/60 s (16 or 17 whole milliseconds, exact on average), and a Delay
/// advances it at once instead of sleeping, so a game runs many times faster than real time
/// and always the same way.
class TClock {
 public:
  virtual ~TClock() = default;
  virtual int MilliSecs() = 0;
  /// Waits `ms` milliseconds (nothing for zero or less).
  virtual void Delay(int ms) = 0;
  /// Called by the frame flip once per shown frame.
  virtual void OnFlip() {}
  /// True when time passes only through OnFlip and Delay, so pacing must not sleep.
  virtual bool IsStepped() const { return false; }
};

class TRealClock : public TClock {
 public:
  TRealClock();
  int MilliSecs() override;
  void Delay(int ms) override;

 private:
  long long startNs_;
};

class TSteppedClock : public TClock {
 public:
  explicit TSteppedClock(int startMs = 1000) : startMs_(startMs) {}
  int MilliSecs() override;
  void Delay(int ms) override;
  void OnFlip() override { ++frames_; }
  bool IsStepped() const override { return true; }
  int Frames() const { return static_cast<int>(frames_); }

 private:
  int startMs_;
  long long frames_ = 0;
  long long delayedMs_ = 0;
};

/// Paces frames to a rate on a clock: each Wait waits for the next tick of a schedule of
/// whole milliseconds (at 60 a second the ticks are 16 or 17 apart). A Wait that comes after
/// its tick does not wait and starts the schedule again from the present, so a late frame is
/// followed by a whole period and not by a short one. The first Wait starts the schedule, and
/// so does one whose tick lies more than a period ahead (the clock was replaced).
class TFramePacer {
 public:
  void Wait(TClock& clock, int hertz);

 private:
  bool started_ = false;
  int hertz_ = 0;
  int startMs_ = 0;
  long long ticks_ = 0;
};

/// Puts a clock in place of the current one; none restores the real clock.
void SetClock(std::unique_ptr<TClock> clock);
TClock& CurrentClock();

/// The millisecond clock.
int MilliSecs();
/// Sleeps (the real clock) or steps (the stepped clock) for `ms` milliseconds.
void Delay(int ms);
/// The frame flip's tick: advances a stepped clock by one frame.
void ClockFlip();
