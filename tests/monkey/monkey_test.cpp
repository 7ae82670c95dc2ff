#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "monkey/monkey.h"

namespace {

long long EnvNumber(const char* name, long long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoll(value) : otherwise;
}

// The game under seeded random input over every screen it reaches: two seeds of a few
// thousand frames each, each of which takes every guided start (and so restarts the game some
// six times); VELMORA_MONKEY_FRAMES, VELMORA_MONKEY_SEEDS and VELMORA_MONKEY_FIRST
// make a longer run.
TEST(Monkey, RandomInputNeverBreaksTheGame) {
  const long long frames = EnvNumber("VELMORA_MONKEY_FRAMES", 5000);
  const long long seeds = EnvNumber("VELMORA_MONKEY_SEEDS", 2);
  const long long first = EnvNumber("VELMORA_MONKEY_FIRST", 1);
  long long total = 0;
  for (long long seed = first; seed < first + seeds; ++seed) {
    const TMonkeyReport report = RunMonkey(static_cast<std::uint64_t>(seed), frames);
    total += report.frames;
    EXPECT_TRUE(report.fault.IsEmpty()) << "seed " << seed << ": " << report.fault.ToUtf8();
    EXPECT_GE(report.frames, frames) << "seed " << seed;
    // Every run proves at least once that its input still leads somewhere.
    EXPECT_GT(report.probes, 0) << "seed " << seed;
    // Past the menus, in every run: the level with its tips, summary and lost-level window,
    // the city map, the story, a raid and the outro all took the monkey's input.
    for (const char* place : {"MainMenu", "MainGame", "MapScreen", "Dialogs", "Tutorial",
                              "LevelSummary", "Lose", "WarStory", "Outro"}) {
      EXPECT_TRUE(report.seen.count(place))
          << "seed " << seed << ": " << place << " never took input";
    }
    std::string places;
    for (const auto& name : report.seen) places += " " + name;
    std::printf("monkey seed %lld: %lld frames, %d starts (%d guided), %d probes passed, seen:%s\n",
                seed, report.frames, report.starts, report.guided, report.probes, places.c_str());
  }
  std::printf("monkey: %lld frames in all\n", total);
}

}  // namespace
