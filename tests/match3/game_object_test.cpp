/*
 * Checks the game object's defaults, level binding, links between types and drag directions, then
 * its queries and events. The query tests set up a small board, change a chip or tile by hand
 * where needed, and compare what comes back. The finders' lists and PomList are static, so they
 * outlive a single game and a later search can replace or refill them. Event flags describe the
 * latest update and are read right after it.
 */
#include <gtest/gtest.h>

#include "match3/finders/group_match_finder.h"
#include "match3/finders/swap_match_finder.h"
#include "match3/support/test_board.h"

TEST(GameObject, StartsInSwapModeWithEmptyListsAndNoSizes) {
  TTestEnv env;
  TM3Game game;
  EXPECT_EQ(game.MatchType, 0);
  EXPECT_FALSE(game.isSideFallAvailable);
  EXPECT_EQ(game.tileW, 0);
  EXPECT_EQ(game.MinMoveX, 0);
  EXPECT_TRUE(game.chipsList.IsEmpty() && game.pairsList.IsEmpty() && game.chainList->IsEmpty());
  game.SetTileSizes(64, 60);
  EXPECT_EQ(game.tileH, 60.0f);
}

TEST(GameObject, BindingALevelForgetsThePlayOfTheLevelBefore) {
  TestBoard board{"1 2 3", "4 5 6"};
  board.game.pTile = board.Tile({0, 0});
  board.game.holded = true;
  board.game.chainList->AddLast(board.Chip({0, 1}));
  board.Swap({0, 1}, {0, 2});
  ASSERT_EQ(board.game.pairsList.Count(), 1);
  // The test keeps this chip alive past its level, to see that its link to the pair was cut as
  // well.
  const auto swapped = board.Chip({0, 1});
  // Setting the mode drops the pick even when the mode stays the same, so the pick is made again
  // below for Load() to clear.
  board.game.SetMatchType(0);
  EXPECT_EQ(board.game.pTile, nullptr);
  board.game.pTile = board.Tile({0, 0});
  board.Load({"1 2", "3 4"}, "1 2 3 4");
  EXPECT_TRUE(board.game.pairsList.IsEmpty());
  EXPECT_FALSE(swapped->HasPair());
  EXPECT_EQ(board.game.pTile, nullptr);
  EXPECT_FALSE(board.game.holded);
  EXPECT_TRUE(board.game.chainList->IsEmpty());
}

TEST(GameObject, LinkIdZeroMeansNoLowerFormEvenBesideAnEntryOfIdZero) {
  TTestEnv env;
  TM3Game game;
  // Entry 2 is missing: it makes a type of id 0.
  game.LoadM3ObstaclesFrom(*RCMFileFromText(R"(obstacles {
 i = 3
 obst1 {
  id = 5
  LowerObstacle = 6
 }
 obst3 {
  id = 6
 }
}
)"),
                           false, true);
  ASSERT_EQ(game.obstaclesList.Count(), 3);
  // Entry 5 names 6, which comes later in the file, so links can be resolved only after the
  // entries have been read.
  EXPECT_EQ(game.GetObstacleById(5)->LowerObstacle, game.GetObstacleById(6));
  // A link left out reads as 0, and the search must not then return the entry with id 0.
  EXPECT_EQ(game.GetObstacleById(6)->LowerObstacle, nullptr);
}

TEST(GameObject, TheDragDirectionNeedsMoreThanTheThresholdAndNoTie) {
  TTestEnv env;
  TM3Game game;
  game.SetMinMoves(10, 10);
  struct Case {
    int x, y, code;
  };
  // The codes are 0 left, 1 up, 2 right, 3 down and 4 for no move. A distance of 10 equals the
  // threshold and gives 4, while 11 passes it. The longer axis decides, so -30, -30 is a tie and
  // gives 4 however far the drag goes.
  for (const Case& test : {Case{-11, 3, 0}, Case{11, -3, 2}, Case{3, -11, 1}, Case{-3, 11, 3},
                           Case{10, 0, 4}, Case{8, 8, 4}, Case{0, 0, 4}, Case{-30, -30, 4}}) {
    EXPECT_EQ(game.CountDistance(0, 0, test.x, test.y), test.code) << test.x << "," << test.y;
  }
}

TEST(Queries, AKindListedTwiceIsDrawnTwiceAsOften) {
  TestBoard board({"1"}, 3, "1 1 2");
  int ones = 0;
  for (int i = 0; i < 3000; ++i) ones += board.game.GetRandomChipId() == 1 ? 1 : 0;
  // The share of ones over 3000 draws strays by about 0.009, so 0.04 leaves ample room for chance,
  // while even odds of 0.5 would still fail.
  EXPECT_NEAR(ones / 3000.0, 2.0 / 3.0, 0.04);
  TestBoard none({"1"}, 3, "");
  EXPECT_EQ(none.game.GetRandomChipId(), 0);
}

TEST(Queries, MatchListsAreNewListsAndNoneOutsideSwapMode) {
  TestBoard board{"1 1 1", "2 2 2"};
  const auto first = board.game.GetMatchedTiles(board.Tile({0, 0}).get());
  const auto second = board.game.GetMatchedTiles(board.Tile({1, 1}).get());
  ASSERT_EQ(first->Count(), 3);
  // Each search hands out a list of its own, so a caller can keep one while searching again.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->First(), board.Tile({0, 0}));
  // A search from an empty tile leaves the finder's lists as they were.
  const auto before = SwapMatchFinder::allMatches;
  board.Tile({0, 2})->SetChip(nullptr);
  EXPECT_TRUE(board.game.GetMatchedTiles(board.Tile({0, 2}).get())->IsEmpty());
  // Comparing pointers is enough, as a search that ran would have put a new list here.
  EXPECT_EQ(SwapMatchFinder::allMatches, before);
  board.game.MatchType = 2;
  // Outside swap mode the result is null and not an empty list, so a caller has to check before
  // using it.
  EXPECT_EQ(board.game.GetMatchedTiles(board.Tile({1, 1}).get()), nullptr);
}

TEST(Queries, TheSwapFinderKeepsRunsOfThreeThroughTheTileInItsOrder) {
  TestBoard board{"9 1 9 9", "9 1 9 9", "1 1 2 9", "9 1 9 9", "9 2 9 9"};
  // Row 2 offers only 1 1, one short of a run. Column 1 has four 1s in rows 0 to 3, and the 2 in
  // row 4 ends them.
  const auto found = board.game.GetMatchedTiles(board.Tile({2, 1}).get());
  std::vector<std::pair<int, int>> cells;
  for (const auto& tile : *found) cells.emplace_back(tile->r, tile->c);
  // The centre, then above (nearest first), then below; the single chip on the left is dropped.
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 1}, {1, 1}, {0, 1}, {3, 1}}));
}

TEST(Queries, TheSwapFinderReachesTenCellsStopsAtANonMatchTileAndIgnoresStates) {
  struct Case {
    std::vector<std::string> rows;
    int busyCol;  // a chip there is falling; -1 for none
    int found;
  };
  const Case cases[] = {
      {{"1 1 1 1 1 1 1 1 1 1 1 1 1"}, -1, 11},  // twelve to the right: the ten nearest count
      {{"1 1 1$ 1 1"}, -1, 0},                  // the chest's tile ends the run at two
      {{"1 1 1 1$ 1"}, -1, 3},
      {{"1 1 1"}, 2, 3},            // a falling chip still continues the run
      {{"1$ 1 1"}, 0, 3},           // the centre's own chest and fall are not asked about
      {{"1 1 2", "1 2 2"}, -1, 0},  // an L of three is no line
  };
  for (const Case& test : cases) {
    TestBoard board(test.rows);
    if (test.busyCol >= 0) board.Chip({0, test.busyCol})->state = 1;
    // The search starts at {0, 0} and counts that tile too, so ten neighbours make 11.
    EXPECT_EQ(board.game.GetMatchedTiles(board.Tile({0, 0}).get())->Count(), test.found)
        << test.rows.front();
  }
}

TEST(Queries, TheGroupFinderJoinsIdleNeighboursOfAKindOnly) {
  TestBoard board{"1 1 2", "2 1 1", "1 2 1"};
  // The 1s form a staircase of five from {0, 0} to {2, 2}. The 1 at {2, 0} touches it only at a
  // corner and stays out.
  EXPECT_EQ(GroupMatchFinder::FindMatches(board.Tile({0, 0}).get())->Count(), 5);
  board.Frame();  // the tiles clear their marks
  board.Chip({1, 2})->state = 1;
  // The falling chip was the only link to {2, 2}, so the group loses two chips, not one.
  EXPECT_EQ(GroupMatchFinder::FindMatches(board.Tile({0, 0}).get())->Count(), 3);
  // FindList is shared working space and has to be empty again for the next search.
  EXPECT_TRUE(GroupMatchFinder::FindList->IsEmpty());
  board.Frame();
  // A chip with no neighbour of its kind gives an empty list, not a list of itself.
  EXPECT_TRUE(GroupMatchFinder::FindMatches(board.Tile({2, 0}).get())->IsEmpty());
}

TEST(Queries, FreeChipsAreThoseOnTilesTheyMayMoveFrom) {
  TestBoard board{"1 2# 3L", "4 . 5"};
  std::vector<int> kinds;
  const auto free = board.game.GetAllFreeChips();
  for (const auto& chip : *free) kinds.push_back(chip->cd->id);
  // The chips under # and L are held and the hole has none; the others come row by row.
  EXPECT_EQ(kinds, (std::vector<int>{1, 4, 5}));
}

TEST(Queries, AreaQueriesShareOneScratchList) {
  TestBoard board{"1 2 3", "4 5 6", "7 8 9"};
  // This is a reference to the scratch list, not a copy. The box query below refills it, so cross
  // then holds nine tiles; code that needs a result for longer must copy it before the next area
  // query.
  const auto& cross = board.game.GetCrossTiles(0, 0, 1);
  std::vector<int> kinds;
  for (const auto& tile : cross) kinds.push_back(tile->chip->cd->id);
  EXPECT_EQ(kinds, (std::vector<int>{1, 4, 2}));  // the corner, then down and right
  board.game.GetBoxTiles(1, 1, 1);
  EXPECT_EQ(cross.Count(), 9);
  EXPECT_EQ(board.game.GetAllChipsOfType(board.Chip({0, 0})->cd, false).Count(), 1);
  EXPECT_EQ(board.game.GetRandomChipsList(5)->Count(), 5);
  // Zero asks for all the chips, not for none.
  EXPECT_EQ(board.game.GetRandomChipsList(0)->Count(), 9);
}

TEST(Queries, TheTutorialsChipSearchSkipsFlyingTiles) {
  TestBoard board{"1 2 1"};
  // Only the address matters here: a non-null pointer marks the tile as flying. It is cleared
  // before the int goes out of scope, since the board outlives it.
  const int flight = 1;
  board.Tile({0, 0})->myM3FlyingTile = reinterpret_cast<const TM3FlyingTile*>(&flight);
  EXPECT_EQ(board.game.isChipOnBoard(1), board.Tile({0, 2}));
  EXPECT_EQ(board.game.isChipOnBoard(7), nullptr);
  board.Tile({0, 0})->myM3FlyingTile = nullptr;
}

TEST(Events, TheHoverAndActivityEventsFollowTheirCycle) {
  TestBoard board{"1 2", "_ 3"};
  board.game.SetSideFallAvailable(false);
  board.Point({0, 1});
  board.Frame();
  EXPECT_TRUE(board.game.M3EVENT_ChangedOverTile);
  EXPECT_EQ(board.game.oTile, board.Tile({0, 1}));
  EXPECT_TRUE(board.game.M3EVENT_SomethingIshappening);  // the 1 starts to fall
  // The fall goes on, but only starting one is activity: the next update reports the end.
  board.Frame();
  EXPECT_FALSE(board.game.M3EVENT_ChangedOverTile);
  EXPECT_FALSE(board.game.M3EVENT_SomethingIshappening);
  EXPECT_TRUE(board.game.M3EVENT_NothingHappeningStarts);
  board.Frame();
  // The flag marks the moment when activity ends and lasts one update, however long the quiet goes
  // on.
  EXPECT_FALSE(board.game.M3EVENT_NothingHappeningStarts);
  // Far to the left of the board there is no tile, and leaving one counts as a change too.
  board.env.mouseX = -500;
  board.Frame();
  EXPECT_TRUE(board.game.M3EVENT_ChangedOverTile);
  EXPECT_EQ(board.game.overTile, nullptr);
}

TEST(Events, ObstacleRemovalIsReportedUntilTheNextUpdate) {
  TestBoard board{"1#"};
  board.Tile({0, 0})->RemoveObstacle();
  EXPECT_EQ(board.game.M3EVENT_ObstacleRemove, 1);
  // The count was raised outside an update, so it must be read before the next one resets it.
  board.Frame();
  EXPECT_EQ(board.game.M3EVENT_ObstacleRemove, 0);
}

TEST(ClassValues, StartUpMakesTheEnginesListsEmpty) {
  // Other tests in the same process may have filled these static lists, so the call must empty
  // them and cannot count on a fresh start.
  InitM3ClassValues();
  EXPECT_TRUE(TM3Game::PomList.IsEmpty());
  EXPECT_TRUE(SwapMatchFinder::allMatches->IsEmpty() && GroupMatchFinder::matchesList->IsEmpty());
  for (const auto& slot : TM3Game::Frames) EXPECT_EQ(slot, nullptr);
  EXPECT_TRUE(TM3Game::FrameInt.empty());
}
