/*
 * Builds backgrounds from block text and checks the parsed objects and the images they draw. A
 * test first creates its picture files with Picture, then parses and loads the blocks with
 * BuildAndLoad, then plays frames and reads the recorded draws through Images, calling ForgetDraws
 * when earlier ones would mix in. Object fetches a parsed object by its position among the
 * recognised blocks. Horizontal positions in the text are 171 greater than on the canvas, which
 * explains many of the expected numbers.
 */
#include "backgrounds/objects/background_car.h"
#include "backgrounds/objects/background_image.h"
#include "backgrounds/objects/background_lightning.h"
#include "backgrounds/objects/background_pulse_image.h"
#include "backgrounds/objects/background_rot_image.h"
#include "backgrounds/support/background_fixture.h"

namespace {

using Backgrounds = BackgroundTest;

TEST_F(Backgrounds, BlocksBecomeObjectsByKeywordInFileOrder) {
  // Keywords and entry names match in any letter case. Skipped blocks take up no index, so the
  // last IMAGE is object 2.
  auto& background = Build(R"(
    image {
      Url = "a.png"
    }
    Stray = 5
    PuLsEiMaGe {
      Pulse = 0.2, 0.6, 0.01
    }
    WINDOWBOX {
      Url = "b.png"
    }
    IMAGE {
      Url = "c.png"
      Dim = "200,30"
      BLEND = "lightBlend"
    }
  )");
  ASSERT_EQ(background.Objects.Count(), 3) << "the unknown block and the stray entry are skipped";
  auto first = Object<TBackgroundImage>(0);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(Object<TBackgroundPulseImage>(1), nullptr);
  auto last = Object<TBackgroundImage>(2);
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(first->Dim->x, -171) << "no Dim stands at the canvas's left edge";
  EXPECT_FLOAT_EQ(first->Dim->y, 0);
  // An image without a Blend entry gets 3, while lightBlend below gives 4.
  EXPECT_EQ(first->Blend, 3);
  EXPECT_EQ(first->TFR->sx, 1);
  EXPECT_EQ(first->RGB->r, 255);
  // 200 in the text less the canvas shift of 171.
  EXPECT_FLOAT_EQ(last->Dim->x, 29);
  EXPECT_EQ(last->Blend, 4);
  EXPECT_TRUE(last->Url.EndsWith("/c.png"));
}

TEST_F(Backgrounds, MissingPicturesDrawNothingAndTheRestDraws) {
  Picture("ok.png", 20, 10);
  auto& background = BuildAndLoad(R"(
    IMAGE {
      Url = "missing.png"
    }
    IMAGE {
      Url = "missing.png"
      Speed = 2
    }
    PULSEIMAGE {
      Url = "missing.png"
      Pulse = 0.5, 0.5, 0.01
    }
    ROTIMAGE {
      Url = "missing.png"
      Rotation = 0, 10, 0.01
    }
    LIGHTNING {
      Url = "missing.png"
    }
    IMAGE {
      Url = "ok.png"
      Dim = "271,40"
    }
  )");
  // Each draw should yield one image, the one from ok.png, so three draws give three. Its x is 271
  // - 171 = 100.
  for (int k = 0; k < 3; ++k) background.Draw();
  ASSERT_EQ(Images().size(), 3u);
  EXPECT_FLOAT_EQ(Images()[0].x, 100);
  EXPECT_FLOAT_EQ(Object<TBackgroundImage>(1)->MoveX, 0) << "a missing picture does not scroll";
}

TEST_F(Backgrounds, ObjectsDrawUnderTheBackgroundsAlpha) {
  Picture("ok.png", 20, 10);
  auto& background = BuildAndLoad(R"(IMAGE {
      Url = "ok.png"
      RGB = "255,255,255,0.5"
    })");
  // The argument becomes the background's alpha and is multiplied with the object's own: 0.5 * 0.5
  // = 0.25, then 1 * 0.5 = 0.5.
  Frame(0.5f);
  EXPECT_FLOAT_EQ(BackgroundAlpha, 0.5f);
  EXPECT_FLOAT_EQ(Images().back().state.alpha, 0.25f);
  Frame(1);
  EXPECT_FLOAT_EQ(Images().back().state.alpha, 0.5f);
  background.Free();
  EXPECT_EQ(background.isLoaded, 0);
  EXPECT_TRUE(background.Objects.IsEmpty());
  // Drawing after Free must simply return, as no objects are left.
  background.Draw();
}

TEST_F(Backgrounds, AScrollingImageWrapsWithoutAGapAndDrawsPlain) {
  Picture("band.png", 1000, 4);
  BuildAndLoad(R"(
    IMAGE {
      Url = "band.png"
      Speed = 2
      RGB = "10,10,10,0.2"
      TFR = "2,2,30"
    }
    IMAGE {
      Url = "band.png"
      Speed = -2
    }
  )");
  auto right = Object<TBackgroundImage>(0);
  auto left = Object<TBackgroundImage>(1);
  // Both images start one step short of wrapping: 999 + 2 passes the width of 1000 and becomes 1,
  // and 1 - 2 falls below 0 and becomes 999.
  right->MoveX = 999;
  left->MoveX = 1;
  Frame(0.5f);
  EXPECT_FLOAT_EQ(right->MoveX, 1);
  EXPECT_FLOAT_EQ(left->MoveX, 999);
  const auto draws = Images();
  // Each scrolling image is drawn twice, the copies exactly one picture width apart so that they
  // join.
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_FLOAT_EQ(draws[0].x - draws[1].x, 1000);
  // RGB, TFR and even the background alpha of 0.5 have no effect on an image that scrolls.
  EXPECT_FLOAT_EQ(draws[0].state.alpha, 1);
  EXPECT_EQ(draws[0].state.red, 255);
  EXPECT_FLOAT_EQ(draws[0].state.scaleX, 1);
  EXPECT_FLOAT_EQ(draws[0].state.rotation, 0);
}

TEST_F(Backgrounds, PulsesAndSwingsStayInTheirRanges) {
  Picture("p.png", 100, 20);
  BuildAndLoad(R"(
    PULSEIMAGE {
      Url = "p.png"
      Pulse = 0.2, 0.6, 0.01
    }
    ROTIMAGE {
      Url = "p.png"
      Rotation = 0, 10, 0.005
      Handle = 50, 0
    }
  )");
  // Each extreme starts at the far end, so the first frames already replace it.
  float low = 1, high = 0, least = 90, most = -90;
  for (int k = 0; k < 400; ++k) {
    // Keeps just one frame in Images, so index 0 is the pulse and index 1 the swing.
    ForgetDraws();
    Frame();
    const auto draws = Images();
    ASSERT_EQ(draws.size(), 2u);
    low = std::min(low, draws[0].state.alpha);
    high = std::max(high, draws[0].state.alpha);
    least = std::min(least, draws[1].state.rotation);
    most = std::max(most, draws[1].state.rotation);
  }
  // The second Pulse number is the width of the range, not its top: 0.2 + 0.6 = 0.8. Rotation
  // instead swings by its second number to both sides of the first.
  EXPECT_NEAR(low, 0.2f, 1e-4);
  EXPECT_NEAR(high, 0.8f, 1e-4);
  EXPECT_NEAR(least, -10, 0.05);
  EXPECT_NEAR(most, 10, 0.05);
  EXPECT_FLOAT_EQ(ImageXHandle(Object<TBackgroundRotImage>(1)->Image), 50);
}

TEST_F(Backgrounds, SensitiveCarsShareOneListAndTakeTurns) {
  Picture("car.png", 10, 10);
  auto& background = BuildAndLoad(R"(
    CAR {
      Url = "car.png"
      Dim = "171,0"
      Target = 100, 0
      Speed = 0.01
      WaitTime = 100, 100
          Sensitive = 1
      Alpha = 0.1, 0.9
      Scale = 0.5, 1
    }
    CAR {
      Url = "car.png"
      Speed = 0.01
      WaitTime = 100, 100
      Sensitive = 1
    }
    CAR {
      Url = "car.png"
      Speed = 0.01
      WaitTime = 100, 100
    }
  )");
  auto first = Object<TBackgroundCar>(0), second = Object<TBackgroundCar>(1);
  auto free = Object<TBackgroundCar>(2);
  // Cars with Sensitive set hold the very same list, and both are in it. The third car has a list
  // of its own that stays empty.
  ASSERT_EQ(first->Sensitives, second->Sensitives);
  EXPECT_EQ(first->Sensitives->Count(), 2);
  EXPECT_TRUE(free->Sensitives->IsEmpty());
  // Every wait is exactly 100 ms, so all three cars are due by now and only the shared list can
  // hold one back. A WaitTime of 0 means the car is under way.
  Advance(101);
  background.Draw();
  EXPECT_EQ(first->WaitTime, 0) << "the earlier block sets off";
  EXPECT_NE(second->WaitTime, 0) << "the later one waits for it";
  EXPECT_EQ(free->WaitTime, 0);
  while (first->CurrPer < 0.8f) {
    EXPECT_NE(second->WaitTime, 0);
    Frame();
  }
  // One frame after the first car has passed 0.8 of its run, the second may go.
  Frame();
  EXPECT_EQ(second->WaitTime, 0);
  // The first car's fade and scale along its run.
  first->CurrPer = 0.05f;
  first->WaitTime = 0;
  ForgetDraws();
  first->Draw();
  // Alpha = 0.1, 0.9 fades in over the first tenth of the run and out over the last: 0.05 / 0.1 =
  // 0.5 here, and (1 - 0.95) / 0.1 = 0.5 below.
  EXPECT_NEAR(Images()[0].state.alpha, 0.5f, 1e-5);
  first->CurrPer = 0.95f;
  ForgetDraws();
  first->Draw();
  EXPECT_NEAR(Images()[0].state.alpha, 0.5f, 1e-4);
}

TEST_F(Backgrounds, ALightningFlashPeaksAndFades) {
  Picture("flash.png", 10, 10);
  auto& background = BuildAndLoad(R"(LIGHTNING {
      Url = "flash.png"
      RGB = "255,255,255,0.6"
    })");
  auto flash = Object<TBackgroundLightning>(0);
  // WaitTime is a point in time, not a length, so the current time is taken off.
  const int wait = flash->WaitTime - Now();
  EXPECT_GE(wait, 2500);
  EXPECT_LE(wait, 4000);
  Advance(wait + 1);
  ForgetDraws();
  background.Draw();
  ASSERT_EQ(Images().size(), 1u);
  // The flash is already 0.03 below its 0.6 from RGB in the draw that starts it. Twenty more
  // frames must bring LightA to exactly 0, not below.
  EXPECT_NEAR(Images()[0].state.alpha, 0.57f, 1e-5);
  EXPECT_EQ(Images()[0].state.blend, Blend::Light);
  for (int k = 0; k < 20; ++k) Frame();
  EXPECT_FLOAT_EQ(flash->LightA, 0);
}

}  // namespace
