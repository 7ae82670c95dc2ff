#include <gtest/gtest.h>

#include "game/bot/campaign_bot.h"
#include "support/temp_folder.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// The first chapter from an empty home folder: the intro watched through, its thirteen levels
// won and its four objects bought on the map with the mouse alone, the first raid and the
// next chapter's opening dialog seen, with no file missing and no message box.
TEST(Campaign, TheFirstChapterIsPlayedFromAnEmptyHomeFolder) {
  const auto r = PlayCampaign({.stopAfterLevels = 13});
  EXPECT_TRUE(r.finished) << r.stuck;
  EXPECT_EQ(r.introScenes, 9);
  EXPECT_EQ(r.levelsWon, 13);
  EXPECT_EQ(r.levelsLost, 0);
  EXPECT_EQ(r.purchases.size(), 4u);
  EXPECT_EQ(r.raids, 1);
  // The first tips, and the dialogs of the first chapter's levels, purchases and background.
  for (const int tip : {1, 2, 3, 4, 5}) EXPECT_TRUE(r.tipsSeen.count(tip)) << tip;
  for (const int dialog : {1, 2, 3, 4, 5, 6, 7, 8})
    EXPECT_TRUE(r.dialogsSeen.count(dialog)) << dialog;
  EXPECT_TRUE(r.missingFiles.empty()) << Joined(r.missingFiles);
  EXPECT_TRUE(r.messageBoxes.empty()) << Joined(r.messageBoxes);
  EXPECT_TRUE(r.loadFailures.empty()) << Joined(r.loadFailures);
}

// A game quit on the map goes on where it was: the next start's Play leads to the map, not to
// a new game, and the campaign carries on from the next level with the money it had.
TEST(Campaign, AGameQuitOnTheMapContinuesThereAtTheNextStart) {
  TempFolder home;
  const auto first = PlayCampaign({.stopAfterLevels = 3, .home = home.Root().string()});
  ASSERT_TRUE(first.finished) << first.stuck;
  EXPECT_EQ(first.afterPlay, "Intro");
  const auto second = PlayCampaign({.seed = 2, .stopAfterLevels = 2, .home = home.Root().string()});
  ASSERT_TRUE(second.finished) << second.stuck;
  EXPECT_EQ(second.afterPlay, "MapScreen");
  EXPECT_EQ(second.introScenes, 0);
  EXPECT_EQ(second.levelsWon, 2);
  // The dialogs and tips seen before are not shown again.
  for (const int id : second.dialogsSeen) EXPECT_FALSE(first.dialogsSeen.count(id)) << id;
  for (const int id : second.tipsSeen) EXPECT_FALSE(first.tipsSeen.count(id)) << id;
  EXPECT_TRUE(second.messageBoxes.empty()) << Joined(second.messageBoxes);
}

}  // namespace
