/*
 * Loads catalogues and levels, first intact and then with random damage, and runs the damaged ones
 * for some frames. Text is parsed into a file object, the loaders fill a game from it,
 * CreateM3LevelFrom builds the level and SetLevel binds it. Catalogues come before the level,
 * whose cells name their entries by id.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "match3/support/test_board.h"
#include "platform/system/files.h"

namespace {

// Without the variable, paths start from the working directory, so the tests must then run from
// the project's root.
String SourceDir() {
  const char* dir = std::getenv("VELMORA_SOURCE_DIR");
  return dir ? String(dir) : String(".");
}

// Two entries lie outside the 4 by 4 grid on purpose: creator c3 at 99, -4 and char2 at 40, 40.
const char* kLevel = R"(level {
 data {
  availableChips = "1 2 3 4 5"
  size = 4, 4
  position = 10, 10
  seconds = 300
 }
 tile {
  row0 = "1 1 0 0 0", "2 2 1 0 0", "3 3 3 0 0", "1* 4 0 0 0"
  row1 = "1 2", "1 3 1|3 0 0", "3|1 4", "1 5 0 2 0"
  row2 = "1 1", "1 2", "0 0 0 0 0", "1 1 0 1 0"
  row3 = "1 3", "1 4", "1 5 0 0 1", "1 2 0 3 0"
 }
 creators {
  i = 3
  c1 = 0, 0
  c2 = 0, 1
  c3 = 99, -4
 }
 characters {
  i = 2
  char1 {
   id = 1
   charData = 7
   position = 0, 0
   isPlayer = 1
  }
  char2 {
   id = 2
   charData = 8
   position = 40, 40
  }
 }
}
)";

}  // namespace

TEST(DamagedFiles, TheShippedCatalogueAndALevelLoad) {
  TestBoard board{"1"};
  TM3Game game;
  const String folder = SourceDir() + "/assets/Data/Match3Engine/";
  game.LoadM3Settings(folder + "settings.txt");
  game.LoadM3Tiles(folder + "tiles.txt", false, true);
  game.LoadM3Chips(folder + "chips.txt", false, true);
  game.LoadM3Obstacles(folder + "obstacles.txt", false, true);
  EXPECT_EQ(game.tileW, 52);
  EXPECT_EQ(game.tilesList.Count(), 3);
  EXPECT_GE(game.chipsList.Count(), 9);
  ASSERT_TRUE(game.GetChipDataById(101));
  EXPECT_EQ(game.GetObstacleById(3)->Typ, 2);
  const auto level = CreateM3LevelFrom(*RCMFileFromText(kLevel), &game, 1);
  EXPECT_EQ(level->MaxSeconds, 300);
  EXPECT_EQ(level->rows, 4);
  // The bar splits a field into a list: 1|3 in this cell gives two obstacles.
  EXPECT_EQ(level->At(1, 1)->obstacles.size(), 2u);
  EXPECT_TRUE(level->At(0, 0)->isCreator);
  // Both walkers have no type: each is reported, and the one off the grid leaves the level.
  EXPECT_EQ(board.env.boxes.size(), 2u);
  EXPECT_EQ(level->characters.Count(), 1);
  // These are places along the route, not copies of the cells' fourth fields, which read 2, 1, 3
  // from row 1 down.
  EXPECT_EQ(level->At(1, 3)->traceN, 1);
  EXPECT_EQ(level->At(2, 3)->traceN, 2);
  EXPECT_EQ(level->At(3, 3)->traceN, 3);
}

TEST(DamagedFiles, MangledCataloguesAndLevelsNeverCrashOrHang) {
  // A fixed seed repeats the same edits on each run with the same standard library, so a failing
  // round can be found again.
  std::mt19937 random(7);
  const std::string sources[] = {kTestCatalogue, kLevel};
  const String path = SourceDir() + "/build/damaged_match3_file.txt";
  for (int round = 0; round < 300; ++round) {
    // Even rounds damage the catalogue and odd rounds the level. All loaders get this one text, so
    // the section they look for may be absent too.
    std::string text = sources[round % 2];
    const int edits = std::uniform_int_distribution<int>(1, 12)(random);
    // An erase can empty the text, and size() - 1 would then wrap to a huge index, hence the check
    // before each edit.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const auto at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
      const char noise[] = "{}=,\"-9e99 |0123456789.";
      // sizeof counts the closing zero byte, so subtracting 2 makes the final character the last
      // one that can be drawn.
      const char ch = noise[std::uniform_int_distribution<int>(0, sizeof(noise) - 2)(random)];
      switch (e % 3) {
        case 0:
          text[at] = ch;
          break;
        case 1:
          // The length may reach past the end; erase stops at the end of the string.
          text.erase(at, std::uniform_int_distribution<std::size_t>(1, 40)(random));
          break;
        default:
          text.insert(at, 1, ch);
          break;
      }
    }
    TestBoard board{"1"};
    // The loaders fill this empty game, not board.game, which already has its catalogue.
    TM3Game game;
    game.host = &board.host;
    SaveString(String(text), path);
    const auto file = loadRCMFile(path);
    game.LoadM3SettingsFrom(*file);
    game.LoadM3TilesFrom(*file, false, true);
    game.LoadM3ChipsFrom(*file, false, true);
    game.LoadM3ObstaclesFrom(*file, false, true);
    const auto level = CreateM3LevelFrom(*file, &game, 1);
    game.SetLevel(level);
    for (int frame = 0; frame < 30; ++frame) {
      game.update();
      game.isAnyMoveAvailable_SWAP();
      game.draw();
      board.env.Step();
    }
    level->Free();
  }
}
