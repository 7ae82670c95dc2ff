#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_player.h"
#include "match3/board/tile.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"

namespace {

// The levels each stage ships, in stage order.
const std::vector<int> kStageLevels = {13, 19, 20, 21, 22};
// The shares of timed wins and of three stars are measured over ten seeds. Under the address
// sanitizer, whose task is the memory of the play and not the data, two seeds are played and
// the shares left to the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSeeds = 2;
constexpr bool kMeasureShares = false;
#else
constexpr int kDefaultSeeds = 10;
constexpr bool kMeasureShares = true;
#endif

// VELMORA_LEVEL_SEEDS plays more seeds, for measuring rather than checking.
int Seeds() {
  const char* text = std::getenv("VELMORA_LEVEL_SEEDS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : kDefaultSeeds;
}
constexpr int kMoveBudget = 150;
// A person's pace: about one move in two seconds, on top of the board's own animation.
constexpr double kSecondsPerMove = 2.0;

std::string DataFolder() {
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  return std::string(source ? source : ".") + "/assets";
}

std::string LevelPath(int stage, int number) {
  return "Data/levels/stage-" + std::to_string(stage) + "/Level-" + std::to_string(number) + ".txt";
}

bool Exists(const std::string& path) {
  return std::ifstream(path).good();
}

struct TLevelId {
  int stage, number;
};

std::vector<TLevelId> AllLevels() {
  std::vector<TLevelId> out;
  for (std::size_t s = 0; s < kStageLevels.size(); ++s) {
    for (int n = 1; n <= kStageLevels[s]; ++n) out.push_back({static_cast<int>(s) + 1, n});
  }
  return out;
}

// The prices of the city's purchases in the order they are offered: the queue's chapters in turn,
// each object's price looked up by its id in the map's object list.
std::vector<int> PurchasePrices() {
  std::map<int, int> price;
  std::ifstream objects(DataFolder() + "/Data/MapScreen/MapObjects.txt");
  int id = 0;
  for (std::string line; std::getline(objects, line);) {
    const auto at = line.find_first_not_of(" \t");
    if (at == std::string::npos) continue;
    if (line.compare(at, 5, "Id = ") == 0) id = std::atoi(line.c_str() + at + 5);
    if (line.compare(at, 8, "Price = ") == 0) price[id] = std::atoi(line.c_str() + at + 8);
  }
  std::vector<int> out;
  std::ifstream queue(DataFolder() + "/Data/MapScreen/ObjectsBuildingQue.txt");
  for (std::string line; std::getline(queue, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string rest = line.substr(equals + 1);
    for (char& ch : rest) ch = ch == ',' ? ' ' : ch;
    std::istringstream ids(rest);
    for (int object; ids >> object;) out.push_back(price.count(object) ? price[object] : -1);
  }
  return out;
}

}  // namespace

// The campaign pays for the whole city, at a steady pace: the coins of the levels played so far
// buy one more object about every third level, and the last one near the end. The file after
// the last level stays missing, as the game expects.
TEST(Levels, TheCampaignPaysForTheCityInStep) {
  const auto prices = PurchasePrices();
  ASSERT_EQ(prices.size(), 32u);
  int coins = 0, bought = 0, owed = 0, played = 0;
  std::vector<int> boughtAt;
  for (const auto& id : AllLevels()) {
    TLevelPlayer player(DataFolder(), LevelPath(id.stage, id.number), 1);
    coins += player.level->TotalCoins;
    ++played;
    while (bought < static_cast<int>(prices.size()) && coins >= owed + prices[bought]) {
      ASSERT_GT(prices[bought], 0) << "purchase " << bought + 1 << " has no price";
      owed += prices[bought++];
      boughtAt.push_back(played);
    }
  }
  ASSERT_EQ(played, 95);
  EXPECT_GE(coins, owed);
  ASSERT_EQ(bought, 32) << coins << " coins pay for only " << bought << " purchases";
  for (int k = 1; k <= bought; ++k) {
    const int at = boughtAt[static_cast<std::size_t>(k - 1)];
    EXPECT_LE(std::abs(at - 3 * k), 3) << "purchase " << k << " is paid for after level " << at;
  }
  EXPECT_GE(boughtAt.back(), 90);
  EXPECT_FALSE(Exists(DataFolder() + "/" + LevelPath(5, 23)));
}

// Each level loads with the engine's reader and deals a board the player can start on: no
// line stands, a swap makes one, and there are coins to earn, every one of them on a cell that
// can lie in a line of three.
TEST(Levels, EachLoadsWithADealThatNeedsAMove) {
  for (const auto& id : AllLevels()) {
    const std::string where = LevelPath(id.stage, id.number);
    ASSERT_TRUE(Exists(DataFolder() + "/" + where)) << where;
    TLevelPlayer player(DataFolder(), where, 1);
    ASSERT_TRUE(player.Loaded()) << where;
    EXPECT_GE(player.level->availableChips.Count(), 6) << where;
    EXPECT_GT(player.level->TotalCoins, 0) << where;
    EXPECT_FALSE(player.StandingRun()) << where;
    EXPECT_TRUE(player.game.isAnyMoveAvailable_SWAP()) << where;
    EXPECT_TRUE(player.env.boxes.empty()) << where;
    for (const auto& cell : player.level->tile) {
      if (!cell->td[0]) continue;
      EXPECT_TRUE(cell->chip) << where << " cell " << cell->r << ", " << cell->c;
    }
  }
}

// No two levels share their outline and layout: the holes, the tiles, their layers and the
// obstacles on them.
TEST(Levels, NoTwoShareALayout) {
  std::map<std::vector<int>, std::string> seen;
  for (const auto& id : AllLevels()) {
    const std::string where = LevelPath(id.stage, id.number);
    TLevelPlayer player(DataFolder(), where, 1);
    // One number a layer and an obstacle, each cell closed by -1.
    std::vector<int> layout = {player.level->rows, player.level->cols};
    for (const auto& cell : player.level->tile) {
      for (const auto* layer : cell->td) layout.push_back(layer ? layer->id : 0);
      for (const auto* obstacle : cell->obstacles) layout.push_back(100 + obstacle->id);
      layout.push_back(-1);
    }
    const auto [at, fresh] = seen.emplace(layout, where);
    EXPECT_TRUE(fresh) << where << " has the layout of " << at->second;
  }
}

// Every cell refills: with every free chip taken away, the creators and side falls fill the
// whole board again.
TEST(Levels, EveryCellRefills) {
  for (const auto& id : AllLevels()) {
    const std::string where = LevelPath(id.stage, id.number);
    TLevelPlayer player(DataFolder(), where, 7);
    const auto empty = player.EmptyAfterRefill();
    EXPECT_TRUE(empty.empty()) << where << ": " << empty.size() << " cells stay empty, first at "
                               << (empty.empty() ? 0 : empty[0] / player.level->cols) << ", "
                               << (empty.empty() ? 0 : empty[0] % player.level->cols);
  }
}

// A simple seeded player clears every level within the move budget, on each of a few seeds,
// with no clock running, and at a person's pace it has a fair chance against each time limit.
TEST(Levels, ASimplePlayerClearsEachLevel) {
  std::printf("%-8s %6s %6s %6s %6s %8s %7s %7s %7s\n", "level", "coins", "moves", "max", "shuf",
              "anim s", "limit", "3 stars", "in time");
  int levelsWithThreeStars = 0, levels = 0, plays = 0, playsInTime = 0;
  for (const auto& id : AllLevels()) {
    const std::string where = LevelPath(id.stage, id.number);
    int total = 0, most = 0, shuffles = 0, frames = 0, coins = 0, limit = 0;
    std::vector<double> times;
    const int seeds = Seeds();
    for (int seed = 1; seed <= seeds; ++seed) {
      TLevelPlayer player(DataFolder(), where, static_cast<std::uint64_t>(seed) * 7919);
      limit = player.level->MaxSeconds;
      const auto play = player.Play(kMoveBudget);
      EXPECT_TRUE(play.won) << where << " seed " << seed << ": " << play.redsLeft
                            << " coins left after " << play.moves << " moves";
      // The time the play would take at a person's pace.
      const double seconds = play.moves * kSecondsPerMove + play.frames / 60.0;
      times.push_back(play.won ? seconds : 1e9);
      total += play.moves;
      most = std::max(most, play.moves);
      shuffles += play.reshuffles;
      frames += play.frames;
      coins = play.coins;
    }
    // The time limits are set from the mouse-driven bot's plays at a person's pace (the level
    // report); this plainer player makes more moves, and still wins each level in time on at
    // least four seeds in ten, and most plays in all (checked below).
    std::sort(times.begin(), times.end());
    const int inTime = static_cast<int>(
        std::count_if(times.begin(), times.end(), [&](double t) { return t <= limit; }));
    plays += seeds;
    playsInTime += inTime;
    if (kMeasureShares) {
      EXPECT_GE(inTime * 10, seeds * 4)
          << where << " is won in time on " << inTime << " of " << seeds << " seeds";
    }
    // Three stars take at most 40 % of the limit.
    const int threeStars = static_cast<int>(
        std::count_if(times.begin(), times.end(), [&](double t) { return t * 10 <= limit * 4; }));
    levelsWithThreeStars += threeStars * 2 >= seeds ? 1 : 0;
    ++levels;
    std::printf("%d-%-6d %6d %6.1f %6d %6d %8.1f %7d %6d%% %6d%%\n", id.stage, id.number, coins,
                static_cast<double>(total) / seeds, most, shuffles,
                static_cast<double>(frames) / seeds / 60.0, limit, 100 * threeStars / seeds,
                100 * inTime / seeds);
  }
  // Three stars come easily on some levels and not on all.
  if (kMeasureShares) {
    EXPECT_GT(levelsWithThreeStars, 0);
    EXPECT_LT(levelsWithThreeStars, levels);
    EXPECT_GE(playsInTime * 10, plays * 8) << playsInTime << " of " << plays << " plays in time";
  }
  std::printf("three stars in most plays on %d of %d levels; %d of %d plays in time\n",
              levelsWithThreeStars, levels, playsInTime, plays);
}
