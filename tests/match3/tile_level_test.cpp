/*
 * Follows tiles and levels from their text to their behaviour: parsing cells, wearing down
 * obstacles, lighting, drawing, border pieces, routes and the catalogue's entries. Most tests
 * build a TestBoard for its ready catalogue and test world, then work on one tile or read a second
 * level against the same game. That second level is not the one in play until SetLevel is called.
 * Tests that need catalogue entries of their own set up a bare TM3Game, with a TTestEnv created
 * before it.
 */
#include <gtest/gtest.h>

#include "match3/data/catalogue_loader.h"
#include "match3/support/test_board.h"

namespace {

// One cell text and what it must turn into. Ids are 0 where a layer or chip is absent, and
// obstacles are listed from the bottom up.
struct TTileText {
  const char* text;
  int base, upper, chip;
  std::vector<int> obstacles;
  int trace;
  bool locked;
};

}  // namespace

TEST(TileText, CellTextsFollowTheGrammar) {
  // Single spaces part the fields: layers, chip, obstacles, trace and locked, with a bar between
  // entries of one field. So "3|2 2 1|1 0 0" is base 3, upper layer 2, chip 2 and two chains.
  // Missing fields count as 0, and fields after the fifth are ignored.
  const TTileText cases[] = {
      {"3|2 2 1|1 0 0", 3, 2, 2, {1, 1}, 0, false},
      {"0 0 0 0 0", 0, 0, 0, {}, 0, false},
      {"2 0 0 1 1", 2, 0, 0, {}, 1, true},
      {"3", 3, 0, 0, {}, 0, false},
      {"3 0 2|0|3", 3, 0, 0, {2, 3}, 0, false},
      {"3  3", 3, 0, 0, {3}, 0, false},        // two spaces: an empty chip field
      {"1|2|3 1", 1, 2, 1, {}, 0, false},      // a third layer id is ignored
      {"1 1 9|1|77", 1, 0, 1, {1}, 0, false},  // unknown obstacles are left out
      {"1 7 0 2 0 99 x", 1, 0, 7, {}, 2, false},
  };
  for (const auto& test : cases) {
    // A new board for each case keeps layers and obstacles of the previous text from leaking into
    // the next.
    TestBoard board{"_"};
    const auto tile = board.Tile({0, 0});
    tile->SetDataFromString(test.text);
    EXPECT_EQ(tile->td[0] ? tile->td[0]->id : 0, test.base) << test.text;
    EXPECT_EQ(tile->td[1] ? tile->td[1]->id : 0, test.upper) << test.text;
    EXPECT_EQ(tile->chip ? tile->chip->cd->id : 0, test.chip) << test.text;
    std::vector<int> obstacles;
    for (const auto* obstacle : tile->obstacles) obstacles.push_back(obstacle->id);
    EXPECT_EQ(obstacles, test.obstacles) << test.text;
    EXPECT_EQ(tile->trace, test.trace) << test.text;
    EXPECT_EQ(tile->locked, test.locked) << test.text;
  }
}

TEST(TileWear, ObstaclesLowerInPlaceOrLeaveAndTheTopIsHitFirst) {
  TTestEnv env;
  TM3Game game;
  TTestHost host;
  game.host = &host;
  game.LoadM3ObstaclesFrom(*RCMFileFromText(R"(obstacles {
 i = 3
 obst1 {
  id = 1
  type = 1
  LowerObstacle = 2
 }
 obst2 {
  id = 2
  type = 1
 }
 obst3 {
  id = 4
  type = 1
  LowerObstacle = 4
 }
}
)"),
                           false, true);
  TM3Tile tile;
  // The tile stands in no level, so it needs the game set by hand: obstacle ids are looked up
  // there, and the chain effect is counted through the game's host.
  tile.myM3Game = &game;
  tile.SetObstaclesFromString("2|1");
  // The last entry is the top, so obstacle 1 is hit and becomes its lower form 2 in place. The
  // stack goes from 2, 1 to 2, 2 and keeps its size; two more hits then empty it.
  tile.RemoveObstacle();
  ASSERT_EQ(tile.obstacles.size(), 2u);
  EXPECT_EQ(tile.obstacles.back()->id, 2);
  EXPECT_EQ(host.effects.chains, 1);
  tile.RemoveObstacle();
  tile.RemoveObstacle();
  EXPECT_TRUE(tile.obstacles.empty());
  tile.SetObstaclesFromString("4");
  for (int i = 0; i < 3; ++i) tile.RemoveObstacle();
  EXPECT_EQ(tile.obstacles.size(), 1u);  // its own lower form: it never leaves
}

TEST(TileLight, ALightUpWaitsRisesInTwentyFramesHoldsAndFades) {
  TestBoard board{"1"};
  const auto tile = board.Tile({0, 0});
  tile->LightUp(500, 1000);
  board.env.appMs += 499;
  // A bare update is used because Frame would also move the clock by 16 ms and jump past the 500
  // ms mark.
  board.game.update();
  EXPECT_EQ(tile->Light, 0);
  EXPECT_EQ(tile->dLight, 0);
  board.env.appMs += 1;
  int rising = 0;
  // The limit of 40 ends the loop if the light never reaches full strength.
  while (tile->Light < 1 && rising < 40) {
    board.Frame();
    ++rising;
  }
  EXPECT_NEAR(rising, 21, 1);
  // 90 frames of 16 ms are 1440 ms, enough for the 1000 ms hold with 440 ms left for the fade.
  for (int i = 0; i < 90; ++i) board.Frame();
  EXPECT_EQ(tile->Light, 0);
  EXPECT_EQ(tile->LightStartTime, 0);
}

TEST(TileDrawing, TheBaseLayerIsDrawnTwiceAndTwiceMoreWhenLit) {
  // The upper layer is clear tile as well, so both layers share one picture and a single count
  // covers them.
  TestBoard board{"1u"};
  TRecordingCanvas canvas;
  board.env.canvas = &canvas;
  const auto tile = board.Tile({0, 0});
  tile->draw();
  EXPECT_EQ(canvas.Count("/data/gfx/Match3/Tiles/Cleared.png"), 3);  // base twice, upper once
  canvas.draws.clear();
  tile->Light = 1;
  tile->draw();
  ASSERT_EQ(canvas.draws.size(), 5u);
  // Index 2 is the first draw after the two plain ones of the base, so the glow lies directly over
  // it.
  EXPECT_EQ(canvas.draws[2].blend, M3Blend::Light);
  EXPECT_FLOAT_EQ(canvas.draws[2].alpha, 0.35f);
  // The canvas is destroyed before the board, so the environment must not be left pointing at it.
  board.env.canvas = &board.env.nullCanvas;
}

TEST(BorderPieces, EachCellGetsThePiecesOfItsNeighbourhood) {
  TestBoard single{"1"};
  // A lone tile has edges and corners on all sides and takes eight pieces. In the full 3 by 3
  // board below, the middle tile has neighbours all round and takes none. The lists are compared
  // in order, so the order in which pieces are added matters too.
  EXPECT_EQ(single.Tile({0, 0})->Frame, (std::vector<int>{9, 10, 13, 14, 16, 19, 20, 23}));
  TestBoard board{"1 1 1", "1 1 1", "1 1 1"};
  const std::vector<std::pair<TCell, std::vector<int>>> expected = {{{0, 0}, {4, 7, 16, 19}},
                                                                    {{0, 2}, {0, 5, 9, 20}},
                                                                    {{2, 0}, {3, 6, 10, 23}},
                                                                    {{2, 2}, {1, 2, 13, 14, 18}},
                                                                    {{0, 1}, {0, 4}},
                                                                    {{1, 0}, {3, 7}},
                                                                    {{1, 2}, {1, 5}},
                                                                    {{2, 1}, {2, 6, 18}},
                                                                    {{1, 1}, {}}};
  for (const auto& [cell, pieces] : expected) {
    EXPECT_EQ(board.Tile(cell)->Frame, pieces) << cell.r << "," << cell.c;
  }
}

TEST(LevelFile, TheLevelReadsItsDataAndRejectsWhatNamesNothing) {
  TestBoard board{"1"};
  // Several entries are wrong on purpose: chip 77 is not in the catalogue, creator c2 lies outside
  // the 2 by 3 grid, and row1 names only one of its three cells.
  const auto level = CreateM3LevelFrom(*RCMFileFromText(R"(level {
 data {
  availableChips = " 1 2  77 3 "
  size = 2, 3
  seconds = 0
  score = 12
 }
 tile {
  row0 = "2 1", "3 2", "1 3"
  row1 = "1 4"
 }
 creators {
  i = 2
  c1 = 0, 2
  c2 = 5, 5
 }
}
)"),
                                       &board.game, 1);
  EXPECT_EQ(level->GetAvailablesString(), "1 2 3");
  // A limit of 0 seconds is replaced by the default of 420, as when no limit is given.
  EXPECT_EQ(level->MaxSeconds, 420);
  EXPECT_EQ(level->Score, 12);
  // Coins count the wear left in the base layers: red needs one step to clear, iron goes through
  // red and needs two, and clear tile adds none.
  EXPECT_EQ(level->TotalCoins, 1 + 2);
  EXPECT_TRUE(level->At(0, 2)->isCreator);
  EXPECT_FALSE(level->isTileHere(1, 1));  // a missing cell text is a hole
  EXPECT_FALSE(level->isTileHere(-1, 0));
  level->myM3Game->SetTileSizes(64, 64);
  // The first row sets the width, so the other rows are one tile followed by holes. Centring goes
  // by the full 8 by 8 grid, holes included.
  TestBoard eight{"1 1 1 1 1 1 1 1", "1", "1", "1", "1", "1", "1", "1"};
  eight.game.SetTileSizes(64, 64);
  eight.level->CenterLevelCenterAt(512, 410);
  // The level's position is the centre of cell (0, 0), hence the extra half tile: 512 - 8 * 64 / 2
  // + 32 = 288, and 410 - 256 + 32 = 186.
  EXPECT_EQ(eight.level->mx, 288);
  EXPECT_EQ(eight.level->my, 186);
}

TEST(LevelFile, AMissingFileGivesAnEmptyLevelThatIsNeverWon) {
  TestBoard board{"1"};
  const auto level = CreateM3Level("/nowhere/Level-1.txt", &board.game, 1);
  EXPECT_EQ(level->rows, 0);
  EXPECT_EQ(level->MaxSeconds, 420);
  board.game.SetLevel(level);
  // Update, input and drawing must all cope with a level that has no tiles.
  board.game.update();
  board.game.CONTROL_INTERFACE();
  board.game.draw();
  // With no tiles a plain count of uncleared ones would be 0, the same as on a finished board, so
  // the value has to differ from 0.
  EXPECT_NE(board.game.UnclearedTiles, 0);
  EXPECT_FALSE(board.game.isAnyMoveAvailable_SWAP());
}

TEST(LevelRoute, TheRouteIsNumberedFromStartToEndAndADeadEndStops) {
  const char* route = R"(level {
 data {
  size = 3, 3
 }
 tile {
  row0 = "1 0 0 2", "1 0 0 1", "1"
  row1 = "1", "1 0 0 1", "1 0 0 1"
  row2 = "1", "1", "1 0 0 %"
 }
}
)";
  // The placeholder in the last cell becomes 3, the end mark, or 1, a plain step. In the second
  // case the path breaks off without an end, and even the tiles already walked must stay
  // unnumbered.
  for (const char* end : {"3", "1"}) {
    TestBoard board{"1"};
    const String text = String(route).Replace("%", end);
    const auto level = CreateM3LevelFrom(*RCMFileFromText(text), &board.game, 1);
    if (String(end) == "3") {
      EXPECT_EQ(level->At(0, 0)->traceN, 1);
      EXPECT_EQ(level->At(0, 1)->traceN, 2);
      EXPECT_EQ(level->At(1, 1)->traceN, 3);
      EXPECT_EQ(level->At(1, 2)->traceN, 4);
      EXPECT_EQ(level->At(2, 2)->traceN, 5);
      // Each tile points on to the next one of the route, and the end tile points nowhere.
      EXPECT_EQ(level->At(1, 2)->nextTile, level->At(2, 2).get());
      EXPECT_EQ(level->At(2, 2)->nextTile, nullptr);
    } else {
      EXPECT_EQ(level->At(0, 0)->traceN, 0);  // no end: no numbers
    }
  }
}

TEST(Catalogue, EntriesReadTheirKeysWithTheirRules) {
  TTestEnv env;
  TM3Game game;
  const auto file = RCMFileFromText(R"(settings {
 size = 70.9
}
tiles {
 i = 2
 tile1 {
  id = 4
  gfx = "a.png"
  handle = 0, 12
 }
 tile2 {
  id = 5
  handle = 5, 0
 }
}
chips {
 i = 4
 chip1 {
  id = 1
  gfx = "s.png"
  Anims {
   i = 1
  }
 }
 chip2 {
  id = 2
  Anims {
   i = 0
  }
 }
 chip3 {
  id = 3
  anims {
   i = 1
   standardAnim = 7
   anim1 {
    frames = 3
    id = 7
    frame = 1, 2, 3
    framesTime = 10, 20, 30
   }
   allFrames {
    i = 2
    Frame1 = "f1.png"
    Frame2 = "f2.png"
    haveGFXShadows = 1
   }
   allShadowFrames {
    i = 3
    Frame1 = "h1.png"
    Frame2 = "h2.png"
    Frame3 = "h3.png"
   }
  }
 }
 chip4 {
  id = 3
  gfx = "dup.png"
 }
}
)");
  game.LoadM3SettingsFrom(*file);
  // The size is cut to a whole number, not rounded, and the height missing from the text becomes
  // 0.
  EXPECT_EQ(game.tileW, 70);
  EXPECT_EQ(game.tileH, 0);
  game.LoadM3TilesFrom(*file, false, true);
  // A handle of 0, 12 still centres the picture, while 5, 0 keeps its own handle.
  EXPECT_TRUE(game.GetTileDataById(4)->gfx->centred);
  EXPECT_FALSE(game.GetTileDataById(5)->gfx->centred);
  EXPECT_EQ(game.GetTileDataById(5)->gfx->hx, 5);
  game.LoadM3ChipsFrom(*file, false, true);
  const auto* still = game.GetChipDataById(1);
  EXPECT_EQ(still->gfx.size(), 1u);
  // The entry names a picture of its own, so its Anims block is passed over.
  EXPECT_TRUE(still->anims.empty());
  EXPECT_TRUE(still->SoftwareShadow());
  const auto* plain = game.GetChipDataById(2);
  EXPECT_TRUE(plain->gfx.empty());
  EXPECT_EQ(plain->standardAnim, 1);
  const auto* animated = game.GetChipDataById(3);  // the first of two with id 3
  ASSERT_EQ(animated->anims.size(), 1u);
  // Frames are numbered from 1 in the text and from 0 in memory, so 1, 2, 3 is stored as 0, 1, 2.
  EXPECT_EQ(animated->anims[0]->frame, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(animated->anims[0]->frameTime, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(animated->standardAnim, 7);
  EXPECT_EQ(animated->gfx.size(), 2u);
  EXPECT_EQ(animated->gfxShadow.size(), 2u);  // the third shadow frame has no slot
  EXPECT_EQ(env.lines.back(), "Len: 2");
}
