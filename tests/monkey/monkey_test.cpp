#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "monkey/monkey.h"

namespace {

long long EnvNumber(const char* name, long long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoll(value) : otherwise;
}

// The game under seeded random input over every screen it reaches: a few seeds of a few
// thousand frames each; VELMORA_MONKEY_FRAMES and VELMORA_MONKEY_SEEDS make a longer run.
TEST(Monkey, RandomInputNeverBreaksTheGame) {
  const long long frames = EnvNumber("VELMORA_MONKEY_FRAMES", 4000);
  const long long seeds = EnvNumber("VELMORA_MONKEY_SEEDS", 3);
  long long total = 0;
  for (long long seed = 1; seed <= seeds; ++seed) {
    const TMonkeyReport report = RunMonkey(static_cast<std::uint64_t>(seed), frames);
    total += report.frames;
    EXPECT_TRUE(report.fault.IsEmpty()) << "seed " << seed << ": " << report.fault.ToUtf8();
    EXPECT_GE(report.frames, frames) << "seed " << seed;
    // The monkey gets past the menus: more than the splash, loading and main menu.
    EXPECT_GT(report.screensSeen, 3) << "seed " << seed;
    std::printf("monkey seed %lld: %lld frames, %d starts, %d screens\n", seed, report.frames,
                report.starts, report.screensSeen);
  }
  std::printf("monkey: %lld frames in all\n", total);
}

}  // namespace
