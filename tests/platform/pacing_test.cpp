#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/core/clock.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"

namespace {

TEST(Pacing, FlipsComeAtMostSixtyTimesASecondBySleeping) {
  UseDrawBackend(std::make_unique<TNullDrawBackend>());
  Graphics(640, 480, false);
  Flip();
  const auto wall = std::chrono::steady_clock::now();
  const std::clock_t cpu = std::clock();
  for (int i = 0; i < 12; ++i) Flip();
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
  EXPECT_GE(wallMs, 12 * 1000.0 / 60 - 2);
  EXPECT_LT(cpuMs, wallMs / 2) << "the flip waits by sleeping";
  UseDrawBackend(nullptr);
}

TEST(Pacing, EachFlipWaitsForItsTickAndALateOneStartsTheScheduleAgainFromThePresent) {
  TSteppedClock clock(1000);  // time passes here only by Delay
  TFramePacer pacer;
  pacer.Wait(clock, 60);  // the schedule starts at 1000: ticks at 1016, 1033, 1050, 1066
  struct Frame {
    int workMs;
    int waitedMs;
  };
  const Frame frames[] = {
      {5, 11},  // 1005 -> 1016
      {5, 12},  // 1021 -> 1033
      {0, 17},  // 1033 -> 1050
      {20, 0},  // 1070, past 1066: no wait, and the ticks are 1086, 1103, 1120 from now on
      {10, 6},  // 1080 -> 1086: the frame after a late one gets a whole period
      {0, 17},  // 1086 -> 1103
      {18, 0},  // 1121, a millisecond late: starts again, ticks 1137, 1154
      {0, 16},  // 1121 -> 1137
  };
  for (const Frame& frame : frames) {
    clock.Delay(frame.workMs);
    const int before = clock.MilliSecs();
    pacer.Wait(clock, 60);
    EXPECT_EQ(clock.MilliSecs() - before, frame.waitedMs) << "flip at " << before;
  }
  // A clock put in place of the old one, far behind the schedule, is not waited for.
  TSteppedClock fresh(1);
  pacer.Wait(fresh, 60);
  EXPECT_EQ(fresh.MilliSecs(), 1);
  pacer.Wait(fresh, 60);
  EXPECT_EQ(fresh.MilliSecs(), 17);
}

TEST(Pacing, TheSteppedClockAdvancesAFrameAtEachFlipWithoutWaiting) {
  UseDrawBackend(std::make_unique<TNullDrawBackend>());
  SetClock(std::make_unique<TSteppedClock>(1000));
  const int start = MilliSecs();
  const auto wall = std::chrono::steady_clock::now();
  for (int i = 0; i < 600; ++i) Flip();
  EXPECT_EQ(MilliSecs() - start, 10000);
  EXPECT_LT(std::chrono::steady_clock::now() - wall, std::chrono::seconds(2));
  SetClock(nullptr);
  UseDrawBackend(nullptr);
}

}  // namespace
