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
