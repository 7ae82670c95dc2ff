/*
 * Covers the map's objects and what is drawn on them: the object file, pictures with their fades
 * and cache, roads with cars, and animated decorations. File tests load text through LoadObjects
 * and find the results by id in the global MapObjectsList, while the others build a single object
 * and call its update or draw method directly. Fades and movements advance by calls, so loops
 * count frames; waits compare times on the clock that Advance moves. The picture cache and
 * TMap::Package are shared as well, so their counts rely on starting empty.
 */
#include "effects/particles/emitters.h"
#include "effects/particles/particle.h"
#include "map/decorations/map_crowd.h"
#include "map/decorations/map_fire.h"
#include "map/decorations/map_prisoners.h"
#include "map/decorations/map_train.h"
#include "map/draw/loaded_image.h"
#include "map/draw/map_draw_image.h"
#include "map/objects/car_object.h"
#include "map/objects/object_kinds.h"
#include "map/support/map_fixture.h"
#include "platform/graphics/pixmap.h"

TEST_F(MapTest, TheFileMakesEachKindInAnyCaseAndSkipsUnknownOnes) {
  LoadObjects(PictureObject("buildobject", 1, " BackgroundIndex = 0\n Name = 3\n") +
              PictureObject("Nonsense", 2) + "MapObject {\n Id = 3\n}\n" +
              PictureObject("CarObject", 4, " Side = -1\n y = 332\n") +
              PictureObject("WAROBJECT", 5) + PictureObject("ExtObject", 6));
  std::vector<std::string> types;
  std::vector<int> layers;
  for (const auto& object : *MapObjectsList) {
    types.push_back(object->GetType().ToUtf8());
    layers.push_back(object->Layer);
  }
  EXPECT_EQ(types,
            (std::vector<std::string>{"BuildObject", "CarObject", "WarObject", "ExtObject"}));
  EXPECT_EQ(layers, (std::vector<int>{0, 1, 2, 3}));
  // A background index of 0 is a real value and differs from a key that is absent, which reads as
  // -1.
  EXPECT_EQ(FindMapObjectById(1)->BackGroundIndex, 0);
  EXPECT_EQ(FindMapObjectById(5)->BackGroundIndex, -1);
  // The Name key holds the number of a text, which loading turns into the text itself.
  EXPECT_EQ(FindMapObjectById(1)->name, "Name two");
  auto road = std::dynamic_pointer_cast<TCarObject>(FindMapObjectById(4));
  ASSERT_TRUE(road);
  EXPECT_EQ(road->Side, -1);
  EXPECT_EQ(road->y, 332);
}

TEST_F(MapTest, IdListsSkipGapsWordsZeroAndUnknownIdsAndMayNameLaterObjects) {
  LoadObjects(
      PictureObject("MapObject", 1, " HideObjects = \"12  7 word 0 999\"\n ShowObjects = 12, 7\n") +
      PictureObject("MapObject", 12) + PictureObject("MapObject", 7));
  const auto object = FindMapObjectById(1);
  std::vector<int> hide;
  for (const auto& o : object->HideObjects) hide.push_back(o->id);
  EXPECT_EQ(hide, (std::vector<int>{12, 7}));
  ASSERT_EQ(object->ShowObjects.Count(), 1);
  EXPECT_EQ(object->ShowObjects.First()->id, 12);
}

TEST_F(MapTest, TheWriterKeepsEveryKeySoTheFileReadsBackTheSame) {
  const std::string file =
      PictureObject("WarObject", 5,
                    " IsExistReversed = 1\n WarScene = 2\n Step = 4\n Price = 90\n "
                    "HideObjects = \"6 7\"\n BackgroundIndex = 3\n") +
      "MapObject {\n Type = CarObject\n Id = 6\n Side = 1\n y = 400\n}\n"
      "MapObject {\n Type = ExtObject\n Id = 7\n Obj {\n  Type = CAR-IMAGE\n  Dim = 1, 2\n"
      "  Url = a.png\n  Url2 = b.png\n  No = 1\n }\n Obj {\n  Type = FIREPOINT\n  Dim = 3, 4\n"
      "  FireType = 2\n }\n Obj {\n  Type = TRAIN\n  Dim = 5, 6\n  Url = t.png\n }\n}\n";
  LoadObjects(file);
  TMap map;
  map.Objects.Clear();
  // Only object 7 is on the map, so 5 and 6 can reach the file from MapObjectsList alone.
  map.Objects.AddLast(FindMapObjectById(7));
  SaveMapObjects(map);
  // Emptied so that the objects checked below come from the written file.
  MapObjectsList->Clear();
  LoadMapObjects();
  ASSERT_EQ(MapObjectsList->Count(), 3) << "objects that are not on the map are kept";
  auto war = FindMapObjectById(5);
  EXPECT_EQ(war->GetType(), "WarObject");
  EXPECT_EQ(war->isExistReversed, 1);
  EXPECT_EQ(war->WarScene, 2);
  EXPECT_EQ(war->SpecialStep, 4);
  EXPECT_EQ(war->Price, 90);
  EXPECT_EQ(war->BackGroundIndex, 3);
  EXPECT_EQ(war->HideObjects.Count(), 2);
  auto road = std::dynamic_pointer_cast<TCarObject>(FindMapObjectById(6));
  ASSERT_TRUE(road);
  EXPECT_EQ(road->Side, 1);
  EXPECT_EQ(road->y, 400);
  auto extra = FindMapObjectById(7);
  EXPECT_EQ(extra->GetType(), "ExtObject");
  // Object 7 was given no background, and writing it must not turn that into 0.
  EXPECT_EQ(extra->BackGroundIndex, -1);
  std::vector<std::string> kinds;
  for (const auto& d : extra->DrawObjects) kinds.push_back(d->GetType().ToUtf8());
  // The pictures keep their order, which the First() below relies on.
  EXPECT_EQ(kinds, (std::vector<std::string>{"CAR-IMAGE", "FIREPOINT", "TRAIN"}));
  auto car = std::dynamic_pointer_cast<TMapDrawCarImage>(extra->DrawObjects.First());
  ASSERT_TRUE(car);
  EXPECT_EQ(car->url2, "b.png");
  // The file's No key becomes nodraw, and the second number of Dim becomes y.
  EXPECT_EQ(car->nodraw, 1);
  EXPECT_EQ(car->y, 2);
}

TEST_F(MapTest, AFadeTakes401FramesAndStopsExactlyOnItsTarget) {
  TMapDrawObj picture;
  TMap map;
  // Show only starts the fade. The alpha moves in Draw, so a picture that is not drawn does not
  // fade.
  picture.Show();
  int frames = 0;
  // The exact comparison works only because the fade ends precisely on 1; the limit of 1000 keeps
  // a fade that misses it from looping forever.
  while (picture.Alpha != 1 && frames < 1000) {
    picture.Draw(map, 1);
    ++frames;
  }
  EXPECT_EQ(frames, 401);
  picture.Hide();
  frames = 0;
  while (picture.Alpha != 0 && frames < 1000) {
    picture.Draw(map, 1);
    ++frames;
  }
  // Rounding in the summed steps may cost the way down one frame more or less, so both 400 and 401
  // pass.
  EXPECT_GE(frames, 400);
  EXPECT_LE(frames, 401);
  EXPECT_EQ(picture.Alpha, 0);
}

TEST_F(MapTest, TheCacheSharesAPictureAcrossLetterCaseAndKeepsFailures) {
  auto first = TLoadedImage::LoadSpecImage(bDir + "gfx/Map/Missing.png");
  auto second = TLoadedImage::LoadSpecImage(bDir + "GFX/map/missing.PNG");
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  // The failed load is stored too, under the upper-case path, so the second request finds that
  // entry instead of adding another.
  EXPECT_EQ(TLoadedImage::AllLoaded->Count(), 1);
  EXPECT_EQ(TLoadedImage::AllLoaded->First()->url, (bDir + "gfx/Map/Missing.png").Upper());
}

TEST_F(MapTest, AMissingPictureHasNoSizeDrawsNothingAndThrowsNoGlows) {
  LoadObjects(PictureObject("MapObject", 1));
  TMap map;
  auto picture =
      std::dynamic_pointer_cast<TMapDrawImage>(FindMapObjectById(1)->DrawObjects.First());
  // A fading picture is drawn twice and throws glows, so the zeros below come from the missing
  // image and not from a picture at rest.
  picture->Show();
  picture->Draw(map, 1);
  EXPECT_EQ(picture->GetCenterX(), 0);
  EXPECT_EQ(picture->isOver(), 0);
  EXPECT_EQ(ImageDraws(), 0);
  EXPECT_EQ(TMap::Package->CountInUse(4), 0);
}

TEST_F(MapTest, APictureCentresOnItsMiddleAndGlowsWhileFading) {
  TPixmap pixels(101, 10);
  pixels.Fill(0xffffffff);
  TMapDrawImage picture;
  picture.obj = LoadImage(pixels);
  picture.x = 300;
  // Half of the odd width is rounded down: 300 + 101 / 2 = 350.
  EXPECT_EQ(picture.GetCenterX(), 350);
  TMap map;
  picture.Show();
  picture.Draw(map, 1);
  EXPECT_EQ(ImageDraws(), 2) << "the picture and its additive copy";
  EXPECT_EQ(TMap::Package->CountInUse(4), 6) << "three yellow glows, two particles each";
}

TEST_F(MapTest, ARoadWithoutASideSendsNoCars) {
  // A side of -1 sends a car, as does 1 in the tests below; 0 and 2 stand for values that name no
  // side.
  for (int side : {0, 2, -1}) {
    TCarObject road;
    road.Side = side;
    road.AddCar();
    EXPECT_EQ(road.Cars.Count(), side == -1 ? 1 : 0) << side;
  }
}

TEST_F(MapTest, CarsComeSoonerAsTheMapIsBought) {
  struct Case {
    int bought;
    int low;
  };
  Player().map = std::make_shared<TMap>();
  // Each case gives the shortest wait, and the real one is up to 4000 ms longer: with 20 bought,
  // the next car comes after 6000 to 10000 ms. The counts 8 and 9, and 19 and 20, lie on either
  // side of a change.
  for (const Case& c :
       {Case{8, 12000}, Case{9, 10000}, Case{13, 8000}, Case{19, 8000}, Case{20, 6000}}) {
    Player().bought.assign(static_cast<std::size_t>(c.bought), 1);
    TCarObject road;
    road.Side = 1;
    // On a new road the first update sends a car at once and sets the time of the next.
    road.Update();
    const int wait = road.NextCarTime - AppMilliSecs();
    EXPECT_GE(wait, c.low) << c.bought;
    EXPECT_LE(wait, c.low + 4000) << c.bought;
    EXPECT_EQ(road.Cars.Count(), 1);
  }
}

TEST_F(MapTest, ACarLeavesInTheDrawThatTakesItPastTheEnd) {
  TCarObject road;
  road.Side = 1;
  // The next car is put far off so that the count can change only through the first one leaving.
  road.NextCarTime = AppMilliSecs() + 1000000;
  road.AddCar();
  // From here one draw leaves the car on the road and the second takes it past the end, where it
  // must go in that same draw.
  road.Cars.First()->x = 2098;
  road.OnDraw();
  EXPECT_EQ(road.Cars.Count(), 1);
  road.OnDraw();
  EXPECT_EQ(road.Cars.Count(), 0);
}

TEST_F(MapTest, PrisonersAtXZeroKeepTheirPlace) {
  TMapPrisoners prisoners;
  // Zero is a valid place and must not be taken to mean that no place has been stored yet.
  prisoners.x = 0;
  for (int frame = 0; frame < 401; ++frame) prisoners.OnUpdate();
  EXPECT_EQ(prisoners.x, -128);
  prisoners.OnUpdate();
  prisoners.OnUpdate();
  EXPECT_EQ(prisoners.x, 0) << "a new cycle starts at the loaded place";
}

TEST_F(MapTest, TheTrainArrivesStandsAndLeaves) {
  TMapTrain train;
  struct Case {
    float per;
    int x;
  };
  for (const Case& c : {Case{0.05f, 1731}, Case{0.15f, 1600}, Case{0.2f, 1600}}) {
    // An update adds 0.001 to per before placing the train, so starting that much lower tests the
    // value in the table.
    train.per = c.per - 0.001f;
    train.OnUpdate();
    EXPECT_EQ(train.x, c.x) << c.per;
  }
  // This step takes per past 1: the train ends at -800 and Timex is set, and the next update puts
  // it back at 3000.
  train.per = 0.9995f;
  train.OnUpdate();
  EXPECT_EQ(train.x, -800);
  EXPECT_NE(train.Timex, 0);
  train.OnUpdate();
  EXPECT_EQ(train.x, 3000);
}

TEST_F(MapTest, TheCrowdRisesAPixelThenSwaysAcrossTwoEverySecond) {
  TMapCrowd crowd;
  crowd.x = 40;
  crowd.y = 300;
  // Twenty updates move the crowd one pixel, and their 340 ms stay within its first second.
  for (int frame = 0; frame < 20; ++frame) {
    crowd.OnUpdate();
    Advance(17);
  }
  EXPECT_EQ(crowd.y, 299);
  crowd.OnUpdate();
  EXPECT_EQ(crowd.y, 299) << "it holds until its first second is over";
  Advance(1000);
  // At the same pace 40 updates go two pixels down, from 299 to 301. They take 680 ms, too short
  // for the next sway to begin.
  for (int frame = 0; frame < 40; ++frame) {
    crowd.OnUpdate();
    Advance(17);
  }
  EXPECT_EQ(crowd.y, 301);
  EXPECT_EQ(crowd.x, 40);
}

// Each fire pattern throws its two flames every 150 ms within its own area; any other
// pattern throws nothing. The flames are drawn with the fire point's alpha.
TEST_F(MapTest, FirePointsThrowFlamesOfTheirPatternAndShowNoneOtherwise) {
  struct Case {
    int type;
    int left, right, top, bottom;  // where the flames may start, from the point
  };
  const Case cases[] = {{1, -32, 32, -4, 8},
                        {2, -25, 0, 10, 31},
                        {3, -1, 1, -1, 1},
                        {0, 0, 0, 0, 0},
                        {4, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TMapFire fire;
    fire.x = 500;
    fire.y = 300;
    fire.FireType = c.type;
    // The first update throws at once and each 151 ms step just passes the 150 ms interval, so ten
    // bursts of two give 20 flames, none of them expired yet.
    for (int burst = 0; burst < 10; ++burst) {
      fire.OnUpdate();
      Advance(151);
    }
    const int flames = fire.Package->CountInUse(kParticleLight);
    if (c.type < 1 || c.type > 3) {
      EXPECT_EQ(flames, 0);
      continue;
    }
    EXPECT_EQ(flames, 20);
    for (const auto& flame : fire.Package->lightBlend_particles) {
      // The particle list also holds empty and unused places, whose positions mean nothing here.
      if (!flame || !flame->isOnUse) continue;
      EXPECT_GE(flame->x1, 500 + c.left);
      EXPECT_LE(flame->x1, 500 + c.right);
      EXPECT_GE(flame->y1, 300 + c.top);
      EXPECT_LE(flame->y1, 300 + c.bottom);
    }
  }
}
