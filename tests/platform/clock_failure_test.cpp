/*
 * Checks the stepped and the real clock, the ways a program ends, quit signals and console output.
 * The clock and the pending quit request are shared by the whole process, so the stepped-clock
 * test puts the real clock back at its end and the signal test reads off each request it raises.
 * The failure tests pass a body to RunProgram, then compare the returned status and the captured
 * error output.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "platform/core/clock.h"
#include "platform/core/console.h"
#include "platform/core/failure.h"

TEST(Clock, TheRealClockCountsMillisecondsFromOneAndDelaySleeps) {
  SetClock(nullptr);
  const int start = MilliSecs();
  EXPECT_GE(start, 1);
  const auto before = std::chrono::steady_clock::now();
  Delay(30);
  const auto slept = std::chrono::steady_clock::now() - before;
  EXPECT_GE(slept, std::chrono::milliseconds(30));
  EXPECT_GE(MilliSecs() - start, 30);
  EXPECT_FALSE(CurrentClock().IsStepped());
}

TEST(Clock, TheSteppedClockAdvancesASixtiethAtEachFlip) {
  SetClock(std::make_unique<TSteppedClock>(1000));
  EXPECT_TRUE(CurrentClock().IsStepped());
  EXPECT_EQ(MilliSecs(), 1000);
  EXPECT_EQ(MilliSecs(), 1000);  // time does not pass between flips
  ClockFlip();
  EXPECT_EQ(MilliSecs(), 1016);
  ClockFlip();
  EXPECT_EQ(MilliSecs(), 1033);
  // Two flips are done already, so this adds 58 to make 60. Adding a cut-off 16 at each flip would
  // only reach 1960; the fraction has to be carried, as 1016 and then 1033 show.
  for (int i = 2; i < 60; ++i) ClockFlip();
  EXPECT_EQ(MilliSecs(), 2000);  // sixty frames are exactly one second
  const auto before = std::chrono::steady_clock::now();
  Delay(5000);  // steps instead of sleeping
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
  EXPECT_EQ(MilliSecs(), 7000);
  SetClock(nullptr);
}

TEST(Failure, EndingTheProgramUnwindsToRunProgramWithItsStatus) {
  bool unwound = false;
  struct Guard {
    bool& flag;
    ~Guard() { flag = true; }
  };
  testing::internal::CaptureStderr();
  const int status = RunProgram([&] {
    // The destructor sets the flag only if Fail leaves by unwinding the stack; a direct exit would
    // skip it.
    Guard guard{unwound};
    Fail("cannot read the file 'gfx/x.png':\nNo such file");
  });
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(unwound);
  // The line break inside the message comes out as a space, which keeps one failure on one line.
  EXPECT_EQ(printed, "velmora: cannot read the file 'gfx/x.png': No such file\n");

  testing::internal::CaptureStderr();
  EXPECT_EQ(RunProgram([] { EndProgram(); }), 0);
  EXPECT_EQ(RunProgram([] {}), 0);
  EXPECT_EQ(RunProgram([] { throw std::runtime_error("boom"); }), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "velmora: boom\n");
}

TEST(Failure, TermAndInterruptSignalsBecomeOneQuitRequest) {
  InstallQuitSignals();
  EXPECT_FALSE(TakeSignalQuit());
  raise(SIGTERM);
  EXPECT_TRUE(TakeSignalQuit());
  EXPECT_FALSE(TakeSignalQuit());  // reading the request consumes it
  raise(SIGINT);
  raise(SIGINT);
  EXPECT_TRUE(TakeSignalQuit());
  EXPECT_FALSE(TakeSignalQuit());
}

TEST(Console, EachLineIsWrittenAsUtf8) {
  testing::internal::CaptureStdout();
  Print("RESOURCES: 3");
  Print("Zoë");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "RESOURCES: 3\nZoë\n");
}
