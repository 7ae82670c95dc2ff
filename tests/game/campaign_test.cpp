#include <gtest/gtest.h>

#include "game/bot/campaign_bot.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// The first chapter from an empty home folder: the intro watched through, levels won and
// objects bought on the map with the mouse alone, with no file failing and no message box.
TEST(Campaign, TheFirstChapterIsPlayedFromAnEmptyHomeFolder) {
  const auto r = PlayCampaign({.stopAfterLevels = 6});
  EXPECT_TRUE(r.finished) << r.stuck;
  EXPECT_EQ(r.introScenes, 9);
  EXPECT_EQ(r.levelsWon, 6);
  EXPECT_EQ(r.levelsLost, 0);
  EXPECT_GE(r.purchases.size(), 2u);
  EXPECT_TRUE(r.messageBoxes.empty()) << Joined(r.messageBoxes);
  EXPECT_TRUE(r.loadFailures.empty()) << Joined(r.loadFailures);
}

}  // namespace
