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

// Charged buttons are clicked and their tools aimed at the board: the hammer and the
// bombs spend their full charges (which then fill again from the cleared chips), and the
// level is still won in the timed mode.
TEST(BotPlays, ChargedToolsAreUsedThroughTheirButtons) {
  const auto result = PlayLevelWithBot(
      {.level = 2, .mode = 1, .seed = 5, .charges = {18, 0, 0, 28, 0, 0}, .unlockAll = true});
  ASSERT_TRUE(result.entered);
  EXPECT_TRUE(result.won);
  EXPECT_GE(result.tools, 2);
  EXPECT_LT(result.chargesLeft[0], 18);
  EXPECT_LT(result.chargesLeft[3], 28);
  EXPECT_GT(result.stars, 0);
  EXPECT_LE(result.seconds, result.maxSeconds);
}

// At a person's pace the hand looks at each settled board for its think time on the game's
// clock before it moves or uses a tool, so the level's clock counts at least that per action.
TEST(BotPlays, AThinkingHandWaitsOnTheGameClockBeforeEachMoveAndTool) {
  const auto result = PlayLevelWithBot({.level = 2,
                                        .mode = 1,
                                        .seed = 5,
                                        .charges = {18, 0, 0, 0, 0, 0},
                                        .thinkMs = 3000,
                                        .unlockAll = true});
  ASSERT_TRUE(result.entered);
  EXPECT_GE(result.tools, 1);
  EXPECT_GE(result.seconds, 3 * (result.moves + result.tools))
      << result.moves << " moves and " << result.tools << " tools";
}

}  // namespace
