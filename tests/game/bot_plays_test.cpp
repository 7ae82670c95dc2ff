#include <gtest/gtest.h>

#include "game/bot/level_bot.h"

namespace {

// The first levels of the campaign, played in the relaxed mode over a few seeds through the
// mouse alone: each is won, and every cell of the board refills.
TEST(BotPlays, TheFirstLevelsOfStageOneAreWonInTheRelaxedMode) {
  for (int level = 1; level <= 3; ++level) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
      const auto result = PlayLevelWithBot({.level = level, .seed = seed});
      ASSERT_TRUE(result.entered);
      EXPECT_TRUE(result.won);
      EXPECT_GT(result.moves, 3);
      EXPECT_EQ(result.emptyAtRest, 0);
      EXPECT_EQ(result.coins, result.totalCoins);
    }
  }
}

}  // namespace
