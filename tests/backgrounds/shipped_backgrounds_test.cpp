/*
 * Builds the backgrounds numbered 1 to 10 from an asset folder found through an environment
 * variable, and checks them against the object factory and the picture loader. The fixture
 * redirects bDir, and Shipped turns a number into a folder path below it. One test compares the
 * types made from the keywords with the types read from the backgrounds; the other loads each
 * background and lets Pictures count what its objects name and hold.
 */
#include <cstdlib>
#include <set>
#include <typeindex>

#include "backgrounds/objects/background_bird_route.h"
#include "backgrounds/objects/background_boat.h"
#include "backgrounds/objects/background_car.h"
#include "backgrounds/objects/background_cloud_area.h"
#include "backgrounds/objects/background_fog.h"
#include "backgrounds/objects/background_image.h"
#include "backgrounds/objects/background_lightning.h"
#include "backgrounds/objects/background_many_cars.h"
#include "backgrounds/objects/background_pulse_image.h"
#include "backgrounds/objects/background_rot_image.h"
#include "backgrounds/objects/background_route.h"
#include "backgrounds/support/background_fixture.h"

namespace {

/// The ten level backgrounds as the game ships them.
class ShippedBackgrounds : public BackgroundTest {
 protected:
  void SetUp() override {
    BackgroundTest::SetUp();
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    // getenv gives null when the variable is unset; a fatal failure here ends SetUp before the
    // pointer is read, and the test body does not run.
    ASSERT_TRUE(source);
    // This must follow the base SetUp, which points bDir at the temporary folder.
    bDir = String(source) + "/assets/";
  }
  static TBackgroundPtr Shipped(int number) {
    return CreateBackground(bDir + "gfx/Backgrounds/Background-" + String::FromInt(number));
  }
};

const char* const kKeywords[] = {"IMAGE",      "WATERFIELD", "BIRDROUTE", "BOAT",      "WATERFALL",
                                 "ROUTE",      "CLOUDAREA",  "WATERFLOW", "FIREPLACE", "STARFIELD",
                                 "PULSEIMAGE", "ROTIMAGE",   "SHINES",    "FOG",       "CAR",
                                 "FOUNTAIN",   "LIGHTNING",  "MANYCARS"};

TEST_F(ShippedBackgrounds, TheTenUseEveryObjectType) {
  std::set<std::type_index> every;
  for (const char* keyword : kKeywords) {
    const auto object = CreateBackgroundObject(keyword);
    ASSERT_NE(object, nullptr) << keyword;
    // typeid looks at the dynamic type only through a reference to the object; applied to the
    // pointer it would give the same type for every keyword.
    const TBackgroundObject& made = *object;
    every.insert(typeid(made));
  }
  // Two keywords that made the same type would shrink the set, and the comparison below would then
  // prove less.
  ASSERT_EQ(every.size(), 18u);
  std::set<std::type_index> used;
  for (int number = 1; number <= 10; ++number) {
    const auto background = Shipped(number);
    EXPECT_GE(background->Objects.Count(), 3) << "background " << number;
    for (const auto& object : background->Objects) {
      const TBackgroundObject& read = *object;
      used.insert(typeid(read));
    }
  }
  // Equality works both ways: it fails for a type that no background uses and for a type read that
  // no listed keyword makes.
  EXPECT_EQ(used, every);
}

// How many pictures an object names and how many of them it holds once loaded; 0 and 0 for
// the types that draw only particles.
std::pair<int, int> Pictures(const TBackgroundObjectPtr& object) {
  const auto one = [](const TImagePtr& image) { return std::pair{1, image ? 1 : 0}; };
  const auto many = [](const auto& urls, const auto& images) {
    int held = 0;
    for (const auto& image : images) held += image ? 1 : 0;
    return std::pair{static_cast<int>(urls.size()), held};
  };
  // A cast also succeeds for a class derived from its target, so the first match decides and the
  // order of these lines matters.
  if (auto o = std::dynamic_pointer_cast<TBackgroundImage>(object)) return one(o->Image);
  if (auto o = std::dynamic_pointer_cast<TBackgroundPulseImage>(object)) return one(o->Image);
  if (auto o = std::dynamic_pointer_cast<TBackgroundRotImage>(object)) return one(o->Image);
  if (auto o = std::dynamic_pointer_cast<TBackgroundLightning>(object)) return one(o->Image);
  if (auto o = std::dynamic_pointer_cast<TBackgroundCar>(object)) return one(o->Image);
  if (auto o = std::dynamic_pointer_cast<TBackgroundBoat>(object)) return one(o->Image);
  if (auto o = std::dynamic_pointer_cast<TBackgroundFog>(object)) return many(o->Urls, o->Images);
  if (auto o = std::dynamic_pointer_cast<TBackgroundCloudArea>(object))
    return many(o->Urls, o->Images);
  if (auto o = std::dynamic_pointer_cast<TBackgroundBirdRoute>(object))
    return many(o->Urls, o->Images);
  if (auto o = std::dynamic_pointer_cast<TBackgroundRoute>(object)) return many(o->Urls, o->Images);
  // Every wheel slot counts as a named picture of its own. With two car pictures and one row of
  // two wheels, one of them null, the result is 4 named and 3 held.
  if (auto o = std::dynamic_pointer_cast<TBackgroundManyCars>(object)) {
    auto [named, held] = many(o->Urls, o->Images);
    for (const auto& wheels : o->WheelImg) {
      for (const auto& wheel : wheels) {
        ++named;
        held += wheel ? 1 : 0;
      }
    }
    return {named, held};
  }
  return {0, 0};
}

TEST_F(ShippedBackgrounds, EveryPictureTheyNameLoads) {
  for (int number = 1; number <= 10; ++number) {
    const auto background = Shipped(number);
    background->Load();
    int index = 0;
    for (const auto& object : background->Objects) {
      const auto [named, held] = Pictures(object);
      EXPECT_EQ(held, named) << "background " << number << ", object " << index << ": "
                             << object->Url.ToUtf8();
      ++index;
    }
    background->Free();
  }
}

}  // namespace
