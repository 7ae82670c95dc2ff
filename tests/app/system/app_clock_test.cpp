#include "app/system/app_clock.h"

#include <gtest/gtest.h>

#include "support/manual_clock.h"

namespace {

class ApplicationClock : public ::testing::Test {
 protected:
  void SetUp() override {
    AppMillisecsTotal = AppMillisecsCurrent = AppMillisecsReference = AppLoopAdd = 0;
    clock->now = 5000;
  }
  TManualClockGuard clock;
};

TEST_F(ApplicationClock, TheApplicationClockStartsAtItsFirstUse) {
  EXPECT_EQ(AppMilliSecs(), 0);
  clock->now += 250;
  EXPECT_EQ(AppMilliSecs(), 250);
  EXPECT_EQ(AppMilliSecs(), 250);  // within the same millisecond
  EXPECT_EQ(GetAppLoopAdd(), 0);
}

TEST_F(ApplicationClock, TheApplicationClockLeavesOutThePause) {
  AppMilliSecs();
  clock->now += 100;
  EXPECT_EQ(AppMilliSecs(), 100);
  clock->now += 40;  // the span since the last count is left out with the pause
  for (int pass = 0; pass < 600; ++pass) {
    UpdateAppMillsecsPaused();
    clock->now += 16;
  }
  EXPECT_EQ(AppMilliSecs(), 100);  // ten seconds away add nothing
  clock->now += 20;
  EXPECT_EQ(AppMilliSecs(), 120);
}

TEST_F(ApplicationClock, TheApplicationClockSurvivesTheSystemClockWrapping) {
  clock->now = -10;  // 2^32 - 10 as an unsigned reading
  AppMilliSecs();
  clock->now = 20;
  EXPECT_EQ(AppMilliSecs(), 30);
}

}  // namespace
