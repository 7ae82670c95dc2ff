#include "app/system/delta_time.h"

#include <gtest/gtest.h>

#include "framework/core/frame_delta.h"
#include "support/manual_clock.h"

namespace {

class FrameTiming : public ::testing::Test {
 protected:
  void SetUp() override {
    deltaTime = TDeltaTime::Create(60);
    clock->now = 5000;
    UpdateDelta();  // the first reading measures from 0
  }
  void TearDown() override {
    deltaTime->Destroy();
    deltaTime = nullptr;
  }
  float FrameOf(int ms) {
    clock->now += ms;
    UpdateDelta();
    return delta;
  }
  TManualClockGuard clock;
};

TEST_F(FrameTiming, DeltaCountsFramesOfSixtyHertzInWholeMilliseconds) {
  EXPECT_FLOAT_EQ(FrameOf(16), 0.96f);
  EXPECT_FLOAT_EQ(FrameOf(17), 1.02f);
  EXPECT_FLOAT_EQ(FrameOf(1000), 60.0f);  // no upper bound
  deltaTime->SetFPS(120);
  EXPECT_FLOAT_EQ(FrameOf(16), 1.92f);
}

TEST_F(FrameTiming, PrepareDeltaKeepsALongLoadOutOfTheNextFrame) {
  clock->now += 3000;
  PrepareDelta();
  EXPECT_EQ(delta, 0.0f);  // its last call follows the one before at once
  EXPECT_FLOAT_EQ(FrameOf(17), 1.02f);
}

TEST_F(FrameTiming, TheFrameRateIsCountedPerSecondWindow) {
  EXPECT_EQ(deltaTime->FPS(), 0);
  for (int i = 0; i < 58; ++i) FrameOf(17);  // 986 ms: the window has not ended
  EXPECT_EQ(deltaTime->FPS(), 0);
  FrameOf(17);  // past the window's end: the updates inside it are the rate
  EXPECT_EQ(deltaTime->FPS(), 58);
}

TEST_F(FrameTiming, DeltaSurvivesTheClockWrapping) {
  clock->now = 0x7FFFFFF8;
  UpdateDelta();
  clock->now = static_cast<int>(0x80000008u);  // 16 ms later, past the signed limit
  UpdateDelta();
  EXPECT_FLOAT_EQ(delta, 0.96f);
}

TEST_F(FrameTiming, EveryTimingObjectIsListedUntilDestroyed) {
  const int before = TDeltaTime::DeltaTList.Count();
  const auto other = TDeltaTime::Create(30);
  EXPECT_FLOAT_EQ(other->dDelta, 1000.0f / 30);
  EXPECT_EQ(TDeltaTime::DeltaTList.Count(), before + 1);
  other->Destroy();
  EXPECT_EQ(TDeltaTime::DeltaTList.Count(), before);
}

}  // namespace
