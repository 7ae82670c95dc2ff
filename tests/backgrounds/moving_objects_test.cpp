/*
 * Plays the animated background objects and their map counterparts frame by frame and checks what
 * they send out, how it moves and when it goes. Particle effects hand out entries of a fixed pool
 * that are marked as in use, while birds, clouds, cars, fog patches and route objects are added to
 * a list and removed from it. Start values are often random, so tests check bounds, or give a
 * range two equal ends to make the value exact. Emission times are often very long so that a
 * single batch can be followed. Background positions are shifted left by 171, map positions are
 * not.
 */
#include <algorithm>

#include "backgrounds/map/map_bird_route.h"
#include "backgrounds/map/map_cloud.h"
#include "backgrounds/map/map_water_fall.h"
#include "backgrounds/objects/background_bird_route.h"
#include "backgrounds/objects/background_boat.h"
#include "backgrounds/objects/background_cloud_area.h"
#include "backgrounds/objects/background_fire_place.h"
#include "backgrounds/objects/background_fog.h"
#include "backgrounds/objects/background_fountain.h"
#include "backgrounds/objects/background_many_cars.h"
#include "backgrounds/objects/background_route.h"
#include "backgrounds/objects/background_shine.h"
#include "backgrounds/objects/background_starfield.h"
#include "backgrounds/objects/background_water_field.h"
#include "backgrounds/objects/background_water_flow.h"
#include "backgrounds/objects/background_waterfall.h"
#include "backgrounds/support/background_fixture.h"
#include "platform/core/failure.h"

namespace {

using MovingObjects = BackgroundTest;

// Collects the particles in use from one of the package's two pools: blend 3 picks the alpha pool,
// any other value the light pool. The pointers still belong to the package, so they must not be
// used once it is gone.
std::vector<TParticle*> Live(TParticlePackage& package, int blend = 4) {
  std::vector<TParticle*> live;
  auto& pool = blend == 3 ? package.alphaBlend_particles : package.lightBlend_particles;
  for (auto& particle : pool) {
    if (particle->isOnUse) live.push_back(particle.get());
  }
  return live;
}

TEST_F(MovingObjects, ShinesAndStarsTwinkleWhereTheyShould) {
  auto& background = BuildAndLoad(R"(
    SHINES {
      Point = 500, 100
      Point = 700, 120
      Particles = 50
      Emission = 500, 1500, 3
    }
    STARFIELD {
      Dim = "171,0,100,50"
      Particles = 200
      Emission = 1000, 500, 40
    }
    SHINES {
      Particles = 10
      Emission = 10, 10, 3
    }
  )");
  background.Draw();
  auto shine = Object<TBackgroundShine>(0);
  const auto glints = Live(*shine->Package);
  // The last Emission number is the size of a batch, and the first draw already sends one.
  ASSERT_EQ(glints.size(), 3u);
  for (TParticle* glint : glints) {
    // Each glint sits exactly on one of the two points, at 500 - 171 = 329 or 700 - 171 = 529; y
    // is not shifted.
    EXPECT_TRUE((glint->x1 == 329 && glint->y1 == 100) || (glint->x1 == 529 && glint->y1 == 120));
    EXPECT_LE(glint->startTime - Now(), 1500);
    EXPECT_EQ(glint->isAlphaBack, 1);
  }
  // PartTime holds the moment of the next batch, so the distance from now must lie within the
  // first two Emission numbers.
  const int next = shine->PartTime - Now();
  EXPECT_GE(next, 500);
  EXPECT_LE(next, 1500);
  auto stars = Live(*Object<TBackgroundStarfield>(1)->Package);
  ASSERT_EQ(stars.size(), 40u);
  for (TParticle* star : stars) {
    // The field starts at 171 - 171 = 0 and is 100 wide and 50 high.
    EXPECT_GE(star->x1, 0);
    EXPECT_LE(star->x1, 100);
    EXPECT_LE(star->y1, 50);
  }
  EXPECT_TRUE(Live(*Object<TBackgroundShine>(2)->Package).empty()) << "no point, no glint";
}

TEST_F(MovingObjects, FogPatchesShowFadeAndLeave) {
  Picture("fog.png", 40, 40);
  BuildAndLoad(R"(
    FOG {
      Dim = "171,100,200,50"
      Speed = 0.2, 0.2
      Alpha = 0.5, 0.5
      Scale = 1, 1
          Emission = 2000, 4000, 20000, 20000, 2
      Images {
      url = "fog.png"
      url = "gone.png"
    }
    }
    FOG {
      Emission = 10, 10, 10, 10, 3
    }
  )");
  auto fog = Object<TBackgroundFog>(0);
  Frame();
  // The picture that does not exist is passed over, and the one that does is enough for both
  // patches.
  ASSERT_EQ(fog->Objects->Count(), 2);
  EXPECT_TRUE(Object<TBackgroundFog>(1)->Objects->IsEmpty()) << "no picture, no patch";
  auto patch = fog->Objects->First();
  EXPECT_GE(patch->x, 0);
  // A patch starts between 0 and 200 and has moved by one frame at speed 0.2, hence the upper
  // limit of 200.2.
  EXPECT_LE(patch->x, 200.2f);
  // With the frame above this makes 600, in which the scale grows from 1 to 1.6, or 0.001 a frame.
  for (int k = 0; k < 599; ++k) Frame();
  EXPECT_NEAR(patch->Scale, 1.6f, 1e-3);
  EXPECT_TRUE(fog->Objects->Contains(patch));
  // Passes the longest lifetime, which only starts the fading; the frames after it let the patch
  // fade out. New patches may have come in by then, so the test looks for this one and not for an
  // empty list.
  Advance(20000);
  for (int k = 0; k < 420; ++k) Frame();
  EXPECT_FALSE(fog->Objects->Contains(patch)) << "faded out and removed";
}

TEST_F(MovingObjects, ManyCarsUseTheWheelTableAndOnlyThreeBodies) {
  for (int k = 0; k < 4; ++k) Picture("car" + std::to_string(k) + ".png", 40, 20);
  BuildAndLoad(R"(
    MANYCARS {
      Time = 100, 100
      DrawScaleX = -1
      Start = 1200, 500
      End = -300
               Images {
      url = "car0.png"
      url = "car1.png"
      url = "car2.png"
      url = "car3.png"
    }
    }
  )");
  auto road = Object<TBackgroundManyCars>(0);
  // The alpha of 0.3 is there for the last check: cars must be drawn at 1 in spite of it.
  for (int k = 0; k < 200; ++k) Frame(0.3f);
  for (const auto& car : road->Cars) {
    EXPECT_NE(car->img, road->Images[3]) << "the fourth body has no wheels";
    if (car->img == road->Images[0]) {
      // The wheel positions belong to the body's place in the picture list, so reordering the
      // pictures would put wheels in the wrong places.
      EXPECT_EQ(car->WheelX[0], 101);
      EXPECT_EQ(car->WheelX[1], 609);
    }
    EXPECT_EQ(car->DrawScaleX, -1);
  }
  // A car is due every 100 ms, so without removal at the End position the list would keep growing.
  EXPECT_LE(road->Cars.Count(), 17) << "cars leave the road";
  ForgetDraws();
  Frame(0.3f);
  for (const auto& draw : Images()) EXPECT_FLOAT_EQ(draw.state.alpha, 1) << "drawn opaque";
}

TEST_F(MovingObjects, AFountainSpraysAroundItsNozzle) {
  auto& background = BuildAndLoad(R"(FOUNTAIN {
      Dim = "683,400"
    })");
  background.Draw();
  auto fountain = Object<TBackgroundFountain>(0);
  const auto drops = Live(*fountain->Package);
  // The block names neither Particles nor Emission, so the batch of five comes from the fountain's
  // defaults.
  ASSERT_EQ(drops.size(), 5u);
  for (TParticle* drop : drops) {
    // 683 - 171 = 512 is the nozzle. The drops start within a pixel of it, come down 20 to 30
    // below its y of 400 and land at most 69 to either side.
    EXPECT_NEAR(drop->x1, 512, 1);
    EXPECT_GE(drop->y2, 420);
    EXPECT_LE(drop->y2, 430);
    EXPECT_LE(std::abs(drop->x2 - 512), 69);
  }
  // Free drops the package, so the pointers in drops are finished with before this. The fountain
  // is still read afterwards, so its pointer has to outlast the list.
  background.Free();
  EXPECT_EQ(fountain->Package, nullptr);
}

TEST_F(MovingObjects, WaterStreamsGlintsAndFalls) {
  auto& background = BuildAndLoad(R"(
    WATERFIELD {
      Dim = "171,500,300,40"
      Particles = 50
      Emission = 100, 5
    }
    WATERFALL {
      Dim = "271,300,0,0"
      Particles = 50
      Emission = 100, 4
      Distance = 50, 80
                LifeTime = 900, 600
      Size = 1
    }
    WATERFLOW {
      Dim = "271,300,10,10"
      Target = "500,600,0,0"
      Particles = 50
      Emission = 50, 6
                LifeTime = 500, 500
      Size = 2
      Alpha = 0.5
    }
    WATERFALL {
      Particles = 10
      Emission = 10, 3
      Size = 7
    }
    WATERFIELD {
      Particles = 10
      Emission = 10
    }
  )");
  background.Draw();
  const auto glints = Live(*Object<TBackgroundWaterField>(0)->Package);
  // The second Emission number is the batch size here. The last field in the text leaves it out
  // and therefore sends nothing.
  ASSERT_EQ(glints.size(), 5u);
  for (TParticle* glint : glints) EXPECT_GE(glint->y1, 500);
  const auto drops = Live(*Object<TBackgroundWaterfall>(1)->Package);
  ASSERT_EQ(drops.size(), 4u);
  for (TParticle* drop : drops) {
    // 271 - 171 = 100, and a Dim without width leaves at most a pixel of spread.
    EXPECT_NEAR(drop->x1, 100, 1);
    // LifeTime is written with the larger number first, and the result must still fall between the
    // two.
    EXPECT_GE(drop->lifeTime, 600);
    EXPECT_LE(drop->lifeTime, 900);
    EXPECT_GE(drop->y2 - 300, 50);
    EXPECT_EQ(drop->sx2, 1);
  }
  const auto flow = Live(*Object<TBackgroundWaterFlow>(2)->Package);
  ASSERT_EQ(flow.size(), 6u);
  for (TParticle* drop : flow) {
    // The target has no width, so every drop ends at exactly 500 - 171 = 329.
    EXPECT_EQ(drop->x2, 329);
    EXPECT_FLOAT_EQ(drop->a1, 0.5f);
    // The stream thins out to a quarter of its starting alpha: 0.5 / 4 = 0.125.
    EXPECT_FLOAT_EQ(drop->a2, 0.125f);
    EXPECT_EQ(drop->sx1, 1.5f);
  }
  // A Size of 7 matches no kind of drop, so nothing is sent, yet the next emission is still
  // scheduled.
  auto odd = Object<TBackgroundWaterfall>(3);
  EXPECT_TRUE(Live(*odd->Package).empty());
  EXPECT_GT(odd->PartTime, 0) << "its timer still runs";
  EXPECT_TRUE(Live(*Object<TBackgroundWaterField>(4)->Package).empty());
}

TEST_F(MovingObjects, FiresRiseAndOnlyTheStandardOneSmokes) {
  auto& background = BuildAndLoad(R"(
    FIREPLACE {
      Dim = "271,300,10,5"
      Particles = 30
      Emission = 50, 3
      EmissionDir = -30, 30
                EmissionDistance = 40, 80
    }
    FIREPLACE {
      Particles = 30
      Type = 1
      Emission = 50, 3
      EmissionDir = 90, 90
    }
    FIREPLACE {
      Particles = 30
      Type = 3
      Emission = 50, 3
    }
  )");
  background.Draw();
  auto standard = Object<TBackgroundFirePlace>(0);
  const auto flames = Live(*standard->Package);
  // Without a Type entry the fire is the standard one: each batch puts three flames in the light
  // pool and three puffs of smoke in the alpha pool.
  ASSERT_EQ(flames.size(), 3u);
  EXPECT_EQ(Live(*standard->Package, 3).size(), 3u);
  for (TParticle* flame : flames) {
    // Directions count from straight up. At 30 degrees the shortest distance of 40 still rises 40
    // * cos 30, about 34.6, which is more than the 30 asked for.
    EXPECT_LT(flame->y2, flame->y1 - 30) << "within 30 degrees of straight up";
    EXPECT_EQ(flame->n, 14);
    EXPECT_EQ(flame->isUsingBothPoints, 1);
  }
  for (TParticle* puff : Live(*standard->Package, 3)) {
    EXPECT_TRUE(puff->sx2 == 0 || puff->sx2 == 1);
  }
  auto small = Object<TBackgroundFirePlace>(1);
  EXPECT_TRUE(Live(*small->Package, 3).empty());
  // A direction of 90 degrees is level, so these flames end at the height they started from.
  for (TParticle* flame : Live(*small->Package)) EXPECT_EQ(flame->y2, flame->y1);
  // Type 3 is not a known fire, so it sends no flames.
  EXPECT_TRUE(Live(*Object<TBackgroundFirePlace>(2)->Package).empty());
}

TEST_F(MovingObjects, BirdsFlyAndNeverStallInTheirList) {
  Picture("bird.png", 8, 8);
  auto& background = BuildAndLoad(R"(
    BIRDROUTE {
      Dim = "500,100,0,0"
      TargetDim = "500,100,0,0"
      Speed = 0.01, 0.01
      Rotation = 12.7
                Emission = 100000, 100000, 0, 2, 2
      Images {
      url = "bird.png"
    }
    }
    BIRDROUTE {
      Speed = 0, 0
      Emission = 10, 10, 0, 3, 3
      Images {
      url = "bird.png"
    }
    }
    BIRDROUTE {
      Speed = 0.01, 0.01
      Emission = 10, 10, 0, 3, 3
    }
  )");
  background.Draw();
  auto route = Object<TBackgroundBirdRoute>(0);
  // The last two Emission numbers are the smallest and largest flock; both are 2, so the count is
  // exact.
  ASSERT_EQ(route->Birds.Count(), 2);
  auto bird = route->Birds.First();
  // Only the start is shifted: 500 - 171 = 329, while the same 500 in TargetDim stays as written.
  EXPECT_FLOAT_EQ(bird->x1, 329);
  EXPECT_FLOAT_EQ(bird->x2, 500);
  // The fraction of Rotation is cut off, not rounded: 12.7 becomes 12.
  EXPECT_FLOAT_EQ(bird->Rot, 12);
  EXPECT_TRUE(Object<TBackgroundBirdRoute>(1)->Birds.IsEmpty()) << "birds that never arrive";
  EXPECT_TRUE(Object<TBackgroundBirdRoute>(2)->Birds.IsEmpty()) << "no picture, no flock";
  // At 0.01 a frame the flight takes about 100 frames, and the two extra leave room for rounding
  // and removal. The next flock is 100000 ms away, so an empty list means that these birds have
  // gone.
  for (int k = 0; k < 102; ++k) Frame();
  EXPECT_TRUE(route->Birds.IsEmpty());
  // A bird that has left lets go of its picture, although the test still holds the bird.
  EXPECT_EQ(bird->img, nullptr);
}

TEST_F(MovingObjects, BoatsRockAndBob) {
  Picture("boat.png", 30, 20);
  BuildAndLoad(R"(
    BOAT {
      Url = "boat.png"
      Dim = "171,400"
      Handle = 15, 20
      Angle = 5, 0.02
      Jump = 3, 0.01
    }
  )");
  auto boat = Object<TBackgroundBoat>(0);
  // The starting values lie outside what the boat can reach, so they cannot be mistaken for
  // measured ones.
  float least = 90, most = -90, lowest = 9;
  for (int k = 0; k < 400; ++k) {
    ForgetDraws();
    Frame();
    least = std::min(least, Images()[0].state.rotation);
    most = std::max(most, Images()[0].state.rotation);
    lowest = std::min(lowest, boat->CurrMove);
  }
  // The first number of Angle and of Jump is the distance from rest, so the boat tilts 5 degrees
  // each way and its movement goes down to -3.
  EXPECT_NEAR(least, -5, 0.01);
  EXPECT_NEAR(most, 5, 0.01);
  EXPECT_NEAR(lowest, -3, 0.01);
  EXPECT_FLOAT_EQ(ImageYHandle(boat->Image), 20);
}

TEST_F(MovingObjects, RouteObjectsTravelTheTrackAndLeave) {
  Picture("cart.png", 10, 10);
  auto& background = BuildAndLoad(R"(
    ROUTE {
      Track = "771,300,0,0,0,0,0,0,0|171,300,0,0,0,0,0,0,1"
      Speed = 0.05
            Emission = 100000, 100000
      AlphaBorder = 0.1, 0.8
      Images {
      url = "cart.png", 5, 5
    }
    }
    ROUTE {
      Track = "0,0"
      Speed = 0
      Emission = 10, 10
      Images {
      url = "cart.png"
    }
    }
    ROUTE {
      Speed = 0.01
      Emission = 10, 10
      Images {
      url = "cart.png"
    }
    }
  )");
  auto route = Object<TBackgroundRoute>(0);
  background.Draw();
  ASSERT_EQ(route->Objects.Count(), 1);
  // The track runs from 771 - 171 = 600 to 171 - 171 = 0. The object is drawn at its very start,
  // where AlphaBorder = 0.1 still leaves it fully transparent.
  EXPECT_FLOAT_EQ(Images()[0].x, 600);
  EXPECT_FLOAT_EQ(Images()[0].state.alpha, 0);
  // At 0.05 a frame the whole track takes 20 frames; one more allows for rounding.
  for (int k = 0; k < 21 && !route->Objects.IsEmpty(); ++k) Frame();
  EXPECT_TRUE(route->Objects.IsEmpty());
  // The last image recorded stands at the end of the track, so the object is drawn there before it
  // is taken off.
  EXPECT_NEAR(Images().back().x, 0, 1e-3);
  EXPECT_TRUE(Object<TBackgroundRoute>(1)->Objects.IsEmpty()) << "objects that never arrive";
  EXPECT_TRUE(Object<TBackgroundRoute>(2)->Objects.IsEmpty()) << "no track, nothing sent";
}

TEST_F(MovingObjects, CloudsCrossTheirBandAndOnlyRightMovingOnesAreReleased) {
  Picture("cloud.png", 300, 50);
  auto& background = BuildAndLoad(R"(
    CLOUDAREA {
      Dim = "0,30,1366,170"
      Speed = 1, 1
      Alpha = 0.3, 0.6
                Emission = 100000, 100000, 2
      Images {
      url = "cloud.png"
    }
    }
    CLOUDAREA {
      Dim = "0,30,1366,170"
      Speed = -1, 0
      Alpha = 1, 1
      Emission = 10, 10, 2
                Images {
      url = "cloud.png"
    }
    }
  )");
  background.Draw();
  auto area = Object<TBackgroundCloudArea>(0);
  ASSERT_EQ(area->Objects->Count(), 2);
  // StandardAlpha is drawn from the Alpha range, with the upper end left out.
  auto cloud = area->Objects->First();
  EXPECT_GE(cloud->StandardAlpha, 0.3f);
  EXPECT_LT(cloud->StandardAlpha, 0.6f);
  EXPECT_TRUE(Object<TBackgroundCloudArea>(1)->Objects->IsEmpty());
  int frames = 0;
  // The limit ends the test if a cloud never leaves. At one pixel a frame, 2000 is well above the
  // band's width of 1366.
  while (area->Objects->Contains(cloud) && frames < 2000) {
    Frame();
    ++frames;
    // The band runs from 0 - 171 = -171 to -171 + 1366 = 1195. A cloud may be faded within 128 of
    // either end, so between -43 and 1067 it must be fully opaque, whatever its StandardAlpha.
    if (cloud->x >= -43 && cloud->x + 300 <= 1067) {
      ASSERT_FLOAT_EQ(cloud->alpha, 1) << cloud->x;
    }
  }
  // The cloud is released when its right edge, not its left, reaches the end of the band.
  EXPECT_NEAR(cloud->x + 300, 1195, 1);
}

TEST_F(MovingObjects, MapDecorationsDrawAtTheirOffset) {
  Picture("bird.png", 8, 8);
  Picture("cloud.png", 30, 10);
  const auto root = ParseBlockText(R"(
    birds {
      Dim = "300,50,0,0"
      TargetDim = "300,50,0,0"
      Speed = 0.01, 0.01
            Emission = 100000, 100000, 0, 1, 1
      Images {
      url = "bird.png"
    }
    }
    clouds {
      Dim = "100,50,800,120"
      Speed = 1, 1
      Alpha = 1, 1
      Emission = 100000, 100000, 3
             Images {
      url = "cloud.png"
    }
    }
    fall {
      Dim = "0,0,0,0"
      Particles = 20
      Emission = 10, 5
      Distance = 40, 40
      LifeTime = 500, 500
           Side = 1
      Turn = 20
    }
  )",
                                   "map");
  // Path ends in a separator, which is cut off because the loaders take the folder without one.
  const String path = folder_.Path("").Left(folder_.Path("").Length() - 1);
  TMapBirdRoute birds;
  birds.LoadData(GetBlockFile(root, "birds"), path);
  // The argument is a horizontal offset added at drawing time: 300 - 120 = 180, with no canvas
  // shift.
  birds.Draw(-120);
  ASSERT_EQ(birds.Birds.Count(), 1);
  EXPECT_NE(std::dynamic_pointer_cast<TMapBird>(birds.Birds.First()), nullptr);
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_FLOAT_EQ(Images()[0].x, 180);
  TMapCloud clouds;
  // The clouds are set up in steps: both loaders read the block, OnLoad fetches the pictures, and
  // only then can update send clouds.
  clouds.LoadStandard(path, GetBlockFile(root, "clouds"));
  clouds.LoadData(GetBlockFile(root, "clouds"), path);
  clouds.OnLoad();
  clouds.update();
  ASSERT_EQ(clouds.Objects->Count(), 3);
  for (const auto& cloud : *clouds.Objects) {
    // The map versions must fill the inherited list with their own kind of object, as the birds
    // above do.
    EXPECT_NE(std::dynamic_pointer_cast<TCloudObj2>(cloud), nullptr);
    EXPECT_LE(cloud->y, 120) << "from y 0, not the band's top";
    EXPECT_FLOAT_EQ(cloud->x, 100) << "as written, without the canvas shift";
  }
  ForgetDraws();
  clouds.Draw2(50);
  // 100 from Dim, plus the offset of 50, plus one pixel moved at speed 1.
  EXPECT_NEAR(Images()[0].x, 151, 1e-3);
  TMapWaterFall fall;
  fall.LoadData(GetBlockFile(root, "fall"), path);
  fall.Draw(10);
  for (TParticle* drop : Live(*fall.Package)) {
    EXPECT_GE(drop->mx1, 10);
    EXPECT_LE(drop->mx1, 16);
    EXPECT_GE(drop->x2, 20);
  }
  // The package keeps the offset given to Draw.
  EXPECT_FLOAT_EQ(fall.Package->Ax, 10);
  const auto missing = ParseBlockText(R"(c { Images {
      url = "none.png"
    }
    })",
                                      "map");
  TMapCloud broken;
  broken.LoadData(GetBlockFile(missing, "c"), path);
  // Reading the block accepts a picture that does not exist; loading it ends the program. The
  // background objects instead go on without such a picture.
  EXPECT_THROW(broken.OnLoad(), ProgramExit);
}

TEST_F(MovingObjects, NoListGrowsOverASimulatedHour) {
  Picture("p.png", 20, 20);
  auto& background = BuildAndLoad(R"(
    IMAGE {
      Url = "missing.png"
    }
    FOG {
      Dim = "171,100,200,50"
      Speed = -0.3, 0.3
      Alpha = 0.5, 0.9
      Scale = 1, 2
      Emission = 2000, 4000, 6000, 9000, 2
      Images {
        url = "p.png"
        url = "missing.png"
      }
    }
    CLOUDAREA {
      Dim = "0,30,1366,170"
      Speed = -1, -0.2
      Alpha = 0.5, 0.9
      Emission = 1000, 3000, 2
      Images {
        url = "p.png"
      }
    }
    CLOUDAREA {
      Dim = "0,30,1366,170"
      Speed = 0.5, 1
      Alpha = 0.5, 0.9
      Emission = 1000, 3000, 2
      Images {
        url = "p.png"
      }
    }
    BIRDROUTE {
      Dim = "0,0,100,100"
      TargetDim = "900,0,100,100"
      Speed = -0.01, 0
      Emission = 1000, 2000, 500, 1, 4
      Images {
        url = "p.png"
      }
    }
    BIRDROUTE {
      Dim = "0,0,100,100"
      TargetDim = "900,0,100,100"
      Speed = 0.002, 0.01
      Emission = 1000, 2000, 500, 1, 4
      Images {
        url = "p.png"
      }
    }
    ROUTE {
      Track = "0,300|1366,300,0,0,1"
      Speed = 0.002
      Emission = 1000, 3000
      Images {
        url = "p.png"
      }
    }
    MANYCARS {
      Time = 500, 1500
      DrawScaleX = 1
      Start = -100, 600
      End = 1200
      Images {
        url = "p.png"
        url = "missing.png"
      }
    }
    CAR {
      Url = "p.png"
      Speed = 0.01
      WaitTime = 100, 500
      Sensitive = 1
    }
    SHINES {
      Point = 100, 100
      Particles = 40
      Emission = 100, 300, 2
    }
    FOUNTAIN {
      Dim = "683,400"
    }
    FIREPLACE {
      Dim = "271,300,10,5"
      Particles = 200
      Emission = 50, 3
      EmissionDistance = 40, 80
    }
  )");
  // Nothing below reads the draws, so an hour of them goes to a backend that discards them. It is
  // switched after loading and needs its own Graphics call.
  UseDrawBackend(std::make_unique<TNullDrawBackend>());
  Graphics(1024, 768, false);
  delta = 6;  // ten frames a second, each six frames long
  // The counts follow the order of the blocks, starting at object 1 because object 0 is the plain
  // image. Entry k here is therefore object k + 1.
  const auto counts = [&] {
    return std::vector<int>{Object<TBackgroundFog>(1)->Objects->Count(),
                            Object<TBackgroundCloudArea>(2)->Objects->Count(),
                            Object<TBackgroundCloudArea>(3)->Objects->Count(),
                            Object<TBackgroundBirdRoute>(4)->Birds.Count(),
                            Object<TBackgroundBirdRoute>(5)->Birds.Count(),
                            Object<TBackgroundRoute>(6)->Objects.Count(),
                            Object<TBackgroundManyCars>(7)->Cars.Count()};
  };
  // The most each list held in the first ten minutes and in the fifty after them.
  std::vector<int> early(7, 0), late(7, 0);
  // 36000 frames of 100 ms are 3600000 ms, one hour.
  for (int frame = 0; frame < 36000; ++frame) {
    Advance(100);
    background.Draw();
    const auto now = counts();
    // 6000 frames make the first ten minutes; the remaining 30000 are the fifty minutes compared
    // with them.
    auto& most = frame < 6000 ? early : late;
    for (int k = 0; k < 7; ++k) most[k] = std::max(most[k], now[k]);
  }
  EXPECT_EQ(late[1], 0) << "clouds that move left are never released";
  EXPECT_EQ(late[3], 0) << "birds that do not fly are never sent";
  for (int k = 0; k < 7; ++k) {
    // The later stretch is five times as long and may meet a higher random peak, so a quarter and
    // 3 more are allowed: a peak of 20 may become 28. A list that never removed anything would
    // grow far past that.
    EXPECT_LE(late[k], early[k] + early[k] / 4 + 3) << "list " << k;
    // A fixed ceiling as well, for a list that is already too long in the first ten minutes.
    EXPECT_LT(late[k], 60) << "list " << k;
  }
}

}  // namespace
