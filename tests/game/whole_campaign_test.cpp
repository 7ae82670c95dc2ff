#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/bot/campaign_bot.h"

namespace {

namespace fs = std::filesystem;

fs::path Assets() {
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  return fs::path(source ? source : ".") / "assets";
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int CountMatches(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), {}));
}

int CountFiles(const fs::path& folder, const std::regex& name) {
  int n = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && std::regex_match(entry.path().filename().string(), name)) ++n;
  }
  return n;
}

/// The board power-up chip that each tip of the tips file waits for, if it waits for one.
std::map<int, int> TipsWaitingForAChip() {
  const std::string tips = Read(Assets() / "Data/Tutorial.txt");
  const std::regex block(R"(Tip \{\s*Id = (\d+)([\s\S]*?)\n\})");
  const std::regex chip(R"(CHIPPRESENT (\d+))");
  std::map<int, int> waiting;
  for (auto it = std::sregex_iterator(tips.begin(), tips.end(), block);
       it != std::sregex_iterator(); ++it) {
    const std::string body = (*it)[2];
    std::smatch kind;
    waiting[std::stoi((*it)[1])] =
        std::regex_search(body, kind, chip) ? std::stoi(kind[1].str()) : 0;
  }
  return waiting;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// The whole game from an empty home folder with the shipped data and the mouse alone: the
// intro, every level won, every object bought with its raid and its dialogs, the outro and
// the credits, and back at the main menu; no file missing, no message box, and every dialog
// and tip of the content shown, counted against the content's own files. A level lost on
// time is played again, so only the timed mode may lose one.
void CheckWholeCampaign(const TCampaignResult& r, int mode) {
  ASSERT_TRUE(r.finished) << r.stuck;
  EXPECT_TRUE(r.backAtMenu);
  EXPECT_TRUE(r.messageBoxes.empty()) << Joined(r.messageBoxes);
  EXPECT_TRUE(r.missingFiles.empty()) << Joined(r.missingFiles);
  EXPECT_TRUE(r.loadFailures.empty()) << Joined(r.loadFailures);

  EXPECT_EQ(r.introScenes,
            CountMatches(Read(Assets() / "Data/IntroStoryData.txt"), std::regex(R"(Intro\d+ \{)")));
  EXPECT_EQ(r.outroScenes,
            CountMatches(Read(Assets() / "Data/OutroStoryData.txt"), std::regex(R"(Outro\d+ \{)")));
  EXPECT_TRUE(r.creditsRolled);

  const int levels = CountFiles(Assets() / "Data/levels", std::regex(R"(Level-\d+\.txt)"));
  EXPECT_EQ(levels, 95);
  EXPECT_EQ(r.levelsWon, levels);
  if (mode == 0) {
    EXPECT_EQ(r.levelsLost, 0);
  }
  EXPECT_EQ(static_cast<int>(r.levels.size()), levels + r.levelsLost);

  EXPECT_EQ(r.objectsToBuy, 32);
  EXPECT_EQ(static_cast<int>(r.purchases.size()), r.objectsToBuy);
  EXPECT_EQ(static_cast<int>(std::set<int>(r.purchases.begin(), r.purchases.end()).size()),
            r.objectsToBuy);
  EXPECT_EQ(r.raids, CountFiles(Assets() / "Data", std::regex(R"(WarStory-\d+\.txt)")));

  // Every dialog of the dialog source, each played to its end through its clicks.
  const int dialogs = CountMatches(Read(Assets() / "Local/EN/txt/DialogsInput.txt"),
                                   std::regex(R"((^|\n)SHOWCONDITION )"));
  EXPECT_EQ(static_cast<int>(r.dialogsInGame.size()), dialogs);
  EXPECT_EQ(r.dialogsSeen, r.dialogsInGame);
  for (const int id : r.dialogsInGame) {
    if (!r.dialogsSeen.count(id)) ADD_FAILURE() << "dialog " << id << " never shown";
  }
  EXPECT_GT(r.dialogClicks, dialogs);

  // Every tip of the tips list. A tip about a board power-up chip shows once the player has
  // made such a chip, and the lightning (six in a match) and the bomb (seven) are made only
  // by a player who goes after them.
  const auto tips = TipsWaitingForAChip();
  EXPECT_EQ(tips.size(), r.tipsInGame.size());
  for (const auto& [id, chip] : tips) {
    if (r.tipsSeen.count(id)) continue;
    if (chip != 0 && !r.boardPowerUps.count(chip)) {
      ADD_FAILURE() << "tip " << id << " never shown: board power-up " << chip << " never made";
      continue;
    }
    ADD_FAILURE() << "tip " << id << " never shown";
  }
  EXPECT_EQ(r.tipsSeen, r.tipsInGame);

  int seconds = 0;
  int stars = 0;
  for (const auto& level : r.levels) {
    seconds += level.seconds;
    stars += level.stars;
  }
  std::printf(
      "campaign: %d frames (%.1f min of game time), %d levels won and %d lost in %d s of level "
      "clocks (%d stars), %zu purchases, %d raids, %zu/%zu dialogs, %zu/%zu tips, %d coins "
      "left\n",
      r.frames, r.frames / 3600.0, r.levelsWon, r.levelsLost, seconds, stars, r.purchases.size(),
      r.raids, r.dialogsSeen.size(), r.dialogsInGame.size(), r.tipsSeen.size(), r.tipsInGame.size(),
      r.cash);
}

TEST(WholeCampaign, IsPlayedFromTheFirstStartToTheCreditsAndBackToTheMainMenu) {
  CheckWholeCampaign(PlayCampaign({.mode = 0, .seed = 1}), 0);
}

// The same in the timed mode, where every level has its time limit; it takes as long again,
// so it is run by hand (--gtest_also_run_disabled_tests).
TEST(WholeCampaign, DISABLED_IsPlayedInTheTimedModeToo) {
  CheckWholeCampaign(PlayCampaign({.mode = 1, .seed = 1}), 1);
}

}  // namespace
