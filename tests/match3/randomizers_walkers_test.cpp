/*
 * Checks the random dealing of chips, the random carving of level outlines, and the characters
 * that walk a level's route. The randomizer tests judge properties of the grids they get back
 * rather than exact contents. The walker tests read a character type from text, put it in the
 * game's charsList, load a level that names it by id, and then move the system clock by hand
 * between updates.
 */
#include <gtest/gtest.h>

#include "match3/data/character_data.h"
#include "match3/random/chip_randomizer.h"
#include "match3/random/level_randomizer.h"
#include "match3/support/test_board.h"
#include "match3/walkers/character.h"

namespace {

// Finds each line from its left or top end, so looking right and down is enough. The width comes
// from row 0, so all rows must be equally long; an empty grid has no line.
bool HasLineOfThree(const std::vector<std::vector<int>>& grid) {
  const int rows = static_cast<int>(grid.size());
  const int cols = rows ? static_cast<int>(grid[0].size()) : 0;
  const auto at = [&](int r, int c) {
    return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (c + 2 < cols && at(r, c) == at(r, c + 1) && at(r, c) == at(r, c + 2)) return true;
      if (r + 2 < rows && at(r, c) == at(r + 1, c) && at(r, c) == at(r + 2, c)) return true;
    }
  }
  return false;
}

}  // namespace

TEST(ChipRandomizer, FiveKindsDealNoLineOfThree) {
  TTestEnv env;
  // The generator runs on between rounds, so the deals differ while the whole test stays
  // repeatable.
  for (int round = 0; round < 20; ++round) {
    const auto grid = RandomizeChipArray(9, 9, "1 2 3 4 5");
    EXPECT_FALSE(HasLineOfThree(grid));
    for (const auto& row : grid) {
      for (const int id : row) EXPECT_TRUE(id >= 1 && id <= 5);
    }
  }
}

TEST(ChipRandomizer, ACellWithNoAllowedKindIsDealtAtOnceAndAKindListedTwiceWeighsDouble) {
  TTestEnv env;
  // With one kind, a 3 by 3 grid cannot avoid lines, so the dealer has to give in. The test clock
  // stands still here, so a dealer waiting for time to pass would never return.
  const auto grid = RandomizeChipArray(3, 3, "7");
  for (const auto& row : grid) EXPECT_EQ(row, (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(env.systemMs, 1000);  // no cell waited on the clock
  int fours = 0;
  // Dealt only for the kind list it leaves behind, from which GetRandomChip then draws. Kind 4
  // holds two of the three entries, so about 2000 of 3000 draws should be 4, give or take 120.
  const auto many = RandomizeChipArray(1, 2, "4 4 9");
  (void)many;
  for (int i = 0; i < 3000; ++i) fours += M3ChipRandomizer::GetRandomChip() == 4 ? 1 : 0;
  EXPECT_NEAR(fours / 3000.0, 2.0 / 3.0, 0.04);
  EXPECT_TRUE(RandomizeChipArray(2, 2, "").size() == 2);
}

TEST(LevelRandomizer, OutlinesAreCarvedByWalksAndCreatorsCrownThem) {
  TTestEnv env;
  // The two strips leave a walk no room to turn aside in one direction.
  for (const auto& size : {std::pair{8, 9}, std::pair{1, 5}, std::pair{5, 1}}) {
    const auto grid = RandomizeLevelShape(size.first, size.second);
    ASSERT_EQ(static_cast<int>(grid.size()), size.first);
    int tiles = 0;
    for (int r = 0; r < size.first; ++r) {
      for (int c = 0; c < size.second; ++c) {
        const auto& cell = *grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        tiles += cell.id;
        if (r == 0 && cell.id) {
          EXPECT_EQ(cell.creator, 1);
        }
        // Below row 0 a creator may stand only under an empty cell. The check runs one way: a tile
        // under a gap that lacks a creator passes.
        if (cell.creator && r > 0) {
          EXPECT_TRUE(M3Randomizer::TileIsEmpty(grid, r - 1, c));
        }
        EXPECT_EQ(cell.toString(), cell.id ? "#" : "_");
      }
    }
    EXPECT_GT(tiles, 0);
    auto copy = grid;
    // This only has to finish, on the strips too; its result is not looked at.
    M3Randomizer::CreateM3Random_Verticals(copy);
  }
}

TEST(WalkerData, FramesAndAnimationsAreCountedInFileOrder) {
  TTestEnv env;
  const auto file = RCMFileFromText(R"(character {
 id = 4
 MoveTime = 500
 standardAnim = 9
 charPath = "[BDIR]walker/"
 charEnd = ".png"
 anims = 2
 anim1 {
  name = "walk"
  frames = 3
  dir1 {
   frame0 = "a"
   handle0 = 3, 4
  }
 }
 anim2 {
  name = "Stand"
  frames = 2
 }
}
)");
  const auto cd = LoadM3CharacterDataFrom(*file, nullptr, false, true);
  // Each animation takes its frame count for each of four directions: 3 * 4 + 2 * 4 = 20. The
  // second direction of the first therefore starts at 3, and the second animation at 12. Pictures
  // the text does not name still take their slots.
  EXPECT_EQ(cd->gfx.size(), 20u);
  // The path is put together from charPath, frame0 and charEnd, with [BDIR] replaced by the test's
  // data folder.
  EXPECT_EQ(cd->gfx[0]->spec, "/data/walker/a.png");
  EXPECT_EQ(cd->gfx[0]->hx, 3);
  ASSERT_EQ(cd->charAnims.size(), 2u);
  EXPECT_EQ(cd->charAnims[0]->name, "WALK");
  EXPECT_EQ(cd->charAnims[0]->frame[1], (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(cd->charAnims[1]->frame[0], (std::vector<int>{12, 13}));
  // A standard animation outside the list takes the first.
  EXPECT_EQ(cd->standardAnim, cd->charAnims[0].get());
  EXPECT_EQ(cd->id, 4);
}

TEST(Walkers, ThePlayerWalksTheRouteStepByStepAndWaitsAtABlockedTile) {
  TestBoard board{"1"};
  auto cd = LoadM3CharacterDataFrom(*RCMFileFromText(R"(character {
 id = 4
 MoveTime = 500
 standardAnim = 1
 anims = 1
 anim1 {
  name = "walk"
  frames = 2
 }
}
)"),
                                    &board.game, false, true);
  // The type must be listed before the level is read, because the level's characters refer to it
  // by id.
  board.game.charsList.AddLast(cd);
  // The fourth number of a cell marks the route: 2 is its start, 1 a step and 3 its end. The route
  // runs along row 0, and its last tile carries a chain.
  const auto level = CreateM3LevelFrom(*RCMFileFromText(R"(level {
 data {
  size = 2, 3
 }
 tile {
  row0 = "1 1 0 2", "1 2 0 1", "1 3 1 3"
  row1 = "0", "1", "0"
 }
 characters {
  i = 2
  char1 {
   charData = 4
   isPlayer = 1
   c3 = 2
  }
  char2 {
   charData = 4
   position = 1, 1
  }
 }
}
)"),
                                       &board.game, 1);
  board.game.SetLevel(level);
  ASSERT_EQ(level->characters.Count(), 2);
  const auto player = level->GetPlayerCharacter();
  EXPECT_EQ(player->maxMana, 30);
  // The player has no position in the text and is put on the start of the route.
  EXPECT_EQ(player->myTile.lock(), level->At(0, 0));
  board.game.update();
  EXPECT_EQ(player->state, 3);  // stepping right
  // The player belongs to the new tile as soon as the step begins; only its drawing offset lags
  // behind.
  EXPECT_EQ(player->myTile.lock(), level->At(0, 1));
  EXPECT_EQ(board.host.drops.Count(), 0);
  EXPECT_EQ(board.game.dropsList.Count(), 1);  // the chip of the tile it entered
  board.env.systemMs += 250;
  board.game.update();
  // After 250 of 500 ms half of the 52 pixels remain, and the sign is negative because the tile it
  // left is to the left.
  EXPECT_NEAR(player->adx, -26, 0.5);  // half way, drawn back toward the tile it left
  // 250 + 251 = 501 ms, just past MoveTime, so the step is over.
  board.env.systemMs += 251;
  board.game.update();
  EXPECT_EQ(player->state, 4);
  board.game.update();  // the next tile is chained: the player waits
  EXPECT_EQ(player->state, 4);
  // With the chain gone, the next update alone starts the step; the wait needs no other signal.
  level->At(0, 2)->obstacles.clear();
  board.game.update();
  EXPECT_EQ(player->myTile.lock(), level->At(0, 2));
  EXPECT_EQ(level->GetFirstNPCCharacter()->state, 4);
}

TEST(Walkers, AWalkerWithoutATypeIsReportedAndStaysInvisibleAndStill) {
  TestBoard board{"1"};
  const auto walker = CreateM3Character(&board.game, 77, 1);
  EXPECT_EQ(board.env.boxes.back(), "NO CHAR: 77");
  walker->isPlayer = true;
  walker->update();
  walker->draw();
  EXPECT_EQ(walker->actAnim, nullptr);
  EXPECT_EQ(walker->state, 4);
  // A maximum of 0 must give 0 and not be divided by.
  walker->maxHp = 0;
  EXPECT_EQ(walker->GetHpPer(), 0);
  // There is neither an animation nor a direction 7, so the lookup has to answer null instead of
  // indexing.
  walker->actDir = 7;
  EXPECT_EQ(walker->GetActFrame(), nullptr);
}
