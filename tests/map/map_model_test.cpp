/*
 * Checks what a TMap holds when built, how it scrolls, and how it loads, saves and draws. A map
 * takes its start objects from those already loaded, so LoadObjects comes before the map is made.
 * Its offset Mx runs from -171 at one end to -853 at the other. Movement advances by calls, which
 * the tests count as frames, while rests depend on the clock that Advance moves.
 */
#include "map/objects/object_kinds.h"
#include "map/support/map_fixture.h"

TEST_F(MapTest, NewMapHoldsTheStartObjectsThatExistFullyShown) {
  // Object 77 is not a start object and is left out; the other two come in the start list's order,
  // not the file's.
  LoadObjects(PictureObject("MapObject", 515) + PictureObject("MapObject", 514) +
              PictureObject("MapObject", 77));
  TMap map;
  EXPECT_EQ(Ids(map), (std::vector<int>{514, 515}));
  for (const auto& object : map.Objects) EXPECT_EQ(object->DrawObjects.First()->Alpha, 1);
  EXPECT_EQ(map.Mx, -171);
  EXPECT_EQ(map.dmX, -171);
  EXPECT_EQ(map.per, 1);
  EXPECT_EQ(map.Etap, 0);
  ASSERT_EQ(TMap::StartMapObjects->size(), 33u);
  EXPECT_EQ(TMap::StartMapObjects, TMap::AllObjects);
  EXPECT_EQ((*TMap::AllObjects)[8], 1007);
  EXPECT_EQ((*TMap::AllObjects)[32], 84);
}

TEST_F(MapTest, CenteringAimsAtTheMiddleWithinTheMapsEnds) {
  struct Case {
    float x;
    float target;
  };
  // The target is 512 - x, kept within the ends: 900 gives -388, while 100 would give 412 and
  // stops at -171, and 1500 would give -988 and stops at -853.
  for (const Case& c : {Case{100, -171}, Case{1500, -853}, Case{900, -388}}) {
    TMap map;
    map.CenterAt(c.x);
    EXPECT_EQ(map.dmX, c.target) << c.x;
    for (int frame = 0; frame < 101; ++frame) map.UpdateCentering();
    EXPECT_FLOAT_EQ(map.Mx, c.target) << c.x;
    EXPECT_EQ(map.dmX, TMap::kNoTarget);
  }
}

TEST_F(MapTest, ManualScrollStopsExactlyAtTheEnds) {
  TMap map;
  // The 682 pixels are no multiple of 8, so the last step has to be cut short to end on -853
  // rather than -859.
  for (int frame = 0; frame < 200; ++frame) map.Scroll(-8);
  EXPECT_EQ(map.Mx, -853);
  map.Scroll(8);
  EXPECT_EQ(map.Mx, -845);
  for (int frame = 0; frame < 200; ++frame) map.Scroll(8);
  EXPECT_EQ(map.Mx, -171);
}

TEST_F(MapTest, BehindTheMenuTheMapGlidesRestsAndGlidesBack) {
  TMap map;
  int frames = 0;
  while (map.AutoState == 0 && frames < 5000) {
    map.UpdateAutoMove();
    ++frames;
  }
  EXPECT_EQ(map.Mx, -853);
  // 682 pixels at 0.35 a frame take about 1949 frames; the margin of 2 absorbs rounding.
  EXPECT_NEAR(frames, 682 / 0.35, 2);
  map.UpdateAutoMove();
  EXPECT_EQ(map.AutoState, 1) << "rests for 3 s";
  Advance(3001);
  map.UpdateAutoMove();
  map.UpdateAutoMove();
  EXPECT_GT(map.Mx, -853);
}

TEST_F(MapTest, ProgressCountsTheProfilesPurchasesWhicheverMap) {
  TMap map;
  EXPECT_EQ(map.CountProgress(), 0);
  Player().bought.assign(32, 1);
  EXPECT_EQ(map.CountProgress(), 1.0f);
}

TEST_F(MapTest, LoadingTakesKnownIdsOnceInLayerOrderAndKeepsTheChapterInRange) {
  LoadObjects(PictureObject("MapObject", 515) + PictureObject("MapObject", 514));
  auto root = CreateBlockFile("Map", nullptr);
  AddIntToBlock(root, "Etap", 12, 0, 0);
  // The unknown 999 and the second 514 are dropped, and the rest follow the order of the object
  // file, not of this string.
  AddStringToBlock(root, "Objects", "514 999 515 514", 0, 0);
  TMap map;
  map.Load(root);
  EXPECT_EQ(Ids(map), (std::vector<int>{515, 514}));
  EXPECT_EQ(map.Etap, 7);
  AddIntToBlock(root, "Etap", -3, 0, 0);
  map.Load(root);
  EXPECT_EQ(map.Etap, 0);
}

TEST_F(MapTest, SavedEmptyMapLoadsBackEmpty) {
  TMap map;
  map.Objects.Clear();
  auto root = CreateBlockFile("Map", nullptr);
  map.Save(root);
  EXPECT_EQ(GetBFString(root, "Objects", 0), "");
  TMap again;
  again.Load(root);
  EXPECT_TRUE(again.Objects.IsEmpty());
}

TEST_F(MapTest, LoadingFinishesALastPurchaseCutShortByAQuit) {
  // 30 replaces 20 and is a reversed object: a quit during its fade left both on the map.
  LoadObjects(PictureObject("MapObject", 20) +
              PictureObject("WarObject", 30,
                            " IsExistReversed = 1\n WarScene = 2\n HideObjects = \"20\"\n") +
              PictureObject("MapObject", 40));
  auto root = CreateBlockFile("Map", nullptr);
  AddStringToBlock(root, "Objects", "20 30 40", 0, 0);
  TMap map;
  // The second argument is the last purchase. Finishing 30 removes 20, which it hides, and then 30
  // itself, as it is reversed.
  map.Load(root, 30);
  EXPECT_EQ(Ids(map), (std::vector<int>{40}));
  EXPECT_EQ(map.isObject_ForPowerUp(30), 1) << "a reversed object counts once it is gone";
  // With 40 as the last purchase, the unfinished state of 30 is left as it was saved.
  map.Load(root, 40);
  EXPECT_EQ(Ids(map), (std::vector<int>{20, 30, 40}));
  EXPECT_EQ(map.isObject_ForPowerUp(30), 0);
  EXPECT_EQ(map.isObject_ForPowerUp(999), 0);
}

TEST_F(MapTest, TheMaskDarkensWithTheNightObjects) {
  LoadObjects(PictureObject("MapObject", 111) + PictureObject("MapObject", 112) +
              PictureObject("MapObject", 113) + PictureObject("MapObject", 114));
  TMap map;
  map.CountDarkMaskAlpha();
  EXPECT_FLOAT_EQ(TMap::dMaskAlpha, 0.4f);
  for (const auto& object : *MapObjectsList) map.Objects.AddLast(object);
  // The mask value is static and has to be counted again after the map's objects change.
  map.CountDarkMaskAlpha();
  EXPECT_FLOAT_EQ(TMap::dMaskAlpha, 1.0f);
}

TEST_F(MapTest, SmokeRisesOnlyOverTheFactoryAndCloudsComeOnTheFirstFrame) {
  LoadObjects(PictureObject("MapObject", 1007));
  TMap map;
  // The new map already took 1007 as a start object, so it is emptied to see the clouds alone.
  map.Objects.Clear();
  map.Draw();
  EXPECT_EQ(TMap::Package->CountInUse(3), 3) << "three clouds";
  map.Objects.AddLast(FindMapObjectById(1007));
  Advance(1);
  map.Draw();
  // Clouds and puffs share one particle count: 3 + 10 = 13.
  EXPECT_EQ(TMap::Package->CountInUse(3), 13) << "ten puffs";
}
