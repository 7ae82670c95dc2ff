/*
 * Runs the particle recipes against a real particle package and reads back the particles they
 * leave in its pools. The clock is set by hand and stands still during a recipe, so start times
 * compare exactly with Now(). Where a recipe takes random numbers, a test either repeats it and
 * checks bounds, or captures its draws with Recorded, feeds them back with Replay and works out
 * the expected particles by calling Rand in the same order. Checks by index rely on a cleared pool
 * being filled in slot order.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>

#include "effects/particles/emitters.h"
#include "effects/recipes/blast_recipes.h"
#include "effects/recipes/explosion_recipes.h"
#include "effects/recipes/flame_recipes.h"
#include "effects/recipes/scenery_recipes.h"
#include "effects/support/effects_fixture.h"
#include "platform/core/math.h"

namespace {

/// A seeded source that keeps every value it gives, so that a test can draw the same values
/// again in the order that a recipe must take them.
class TRecordingRandom : public TRandomSource {
 public:
  TRecordingRandom(std::uint64_t seed, std::vector<double>& drawn) : seeded_(seed), drawn_(drawn) {}
  double NextUnit() override {
    drawn_.push_back(seeded_.NextUnit());
    return drawn_.back();
  }

 private:
  TSeededRandom seeded_;
  // Held by reference, so the list must outlive this source; Recorded replaces the source before
  // it returns its list.
  std::vector<double>& drawn_;
};

class Recipes : public EffectsTest {
 protected:
  // The base set-up goes first: it seeds the random numbers and makes the standard images before a
  // recipe can run.
  void SetUp() override {
    EffectsTest::SetUp();
    package = CreateParticlePackage(2000);
  }

  /// The particles in use in the pool of a blend, in slot order.
  std::vector<TParticle*> InUse(int blend) const {
    std::vector<TParticle*> found;
    // Each blend has its own pool, and a value other than kParticleAlpha reads the light one. The
    // pointers returned are borrowed from the package and show whatever the slot holds later.
    auto& pool =
        blend == kParticleAlpha ? package->alphaBlend_particles : package->lightBlend_particles;
    for (auto& particle : pool) {
      if (particle->isOnUse) found.push_back(particle.get());
    }
    return found;
  }
  std::vector<TParticle*> Lights() const { return InUse(kParticleLight); }

  /// Runs `recipe` on a seeded source and returns every value that it drew.
  static std::vector<double> Recorded(std::uint64_t seed, const std::function<void()>& recipe) {
    std::vector<double> drawn;
    SetRandomSource(std::make_unique<TRecordingRandom>(seed, drawn));
    recipe();
    // Detaches the recording source, which still refers to the local list, before that list is
    // returned.
    SetRandomSource(nullptr);
    return drawn;
  }
  /// From here on the random numbers are `drawn` again, from its value `first` on.
  static void Replay(const std::vector<double>& drawn, std::size_t first = 0) {
    // `first` may be at most the number of values; a caller that computes it by subtraction must
    // check the size beforehand.
    const auto from = drawn.begin() + static_cast<std::ptrdiff_t>(first);
    SetRandomSource(std::make_unique<TScriptedRandom>(std::vector<double>(from, drawn.end())));
  }

  void FillPool(int blend) {
    // Ends when the emitter returns null for a full pool. The long life keeps these particles in
    // their slots while the test runs.
    while (EmitRouteParticle({.blend = blend, .life = 100000, .package = package.get()})) {
    }
  }

  TParticlePackagePtr package;
};

TEST_F(Recipes, AGlowPairSharesItsRouteAndTiming) {
  // Delays are random, so one pass could meet the bounds by luck; the recipe is repeated on a
  // cleared pool.
  for (int k = 0; k < 20; ++k) {
    package->Clear();
    EmitYellowGlowRise(100, 200, package.get());
    const auto pair = Lights();
    ASSERT_EQ(pair.size(), 2u);
    for (TParticle* p : pair) {
      EXPECT_EQ(p->n, 12);
      EXPECT_EQ(p->isAlphaBack, 1);
      EXPECT_EQ(p->y2, 176);
      EXPECT_EQ(p->my1, 200);
      EXPECT_EQ(p->lifeTime, 1000);
      // Both halves must start together, so each is compared with the first and not with a fixed
      // time.
      EXPECT_EQ(p->startTime, pair[0]->startTime);
      EXPECT_LE(p->startTime - Now(), 1000);
    }
    // Slot order tells the halves apart: the first ends with a2 0.5 and sx2 2, the second with a2
    // 1 and sx2 0.5.
    EXPECT_EQ(pair[0]->a2, 0.5f);
    EXPECT_EQ(pair[0]->sx2, 2);
    EXPECT_EQ(pair[1]->a2, 1);
    EXPECT_EQ(pair[1]->sx2, 0.5f);
  }
  for (int k = 0; k < 20; ++k) EmitCyanGlowRiseLong(0, 768, package.get());
  for (TParticle* p : Lights()) {
    // The last yellow pair is still in the pool; y1 picks out the particles started at 768, which
    // must wait at least 1000.
    if (p->y1 == 768) {
      EXPECT_GE(p->startTime - Now(), 1000);
    }
  }
}

TEST_F(Recipes, FlashesAndGlintsStayInPlace) {
  for (int k = 0; k < 50; ++k) {
    package->Clear();
    EmitMagentaGlowFlash(100, 200, package.get());
    EmitWaterSparkle(300, 300, 0, 400, package.get());
    const auto all = Lights();
    ASSERT_EQ(all.size(), 3u);
    // The flash fills the first two slots and the sparkle the third, so only slots 0 and 1 are
    // compared with each other here.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(all[i]->x1, all[0]->x1);
      EXPECT_EQ(all[i]->x2, all[i]->x1);
      EXPECT_EQ(all[i]->my1, all[i]->y1);
      // The offset is Rand(-2, 4), so an x of 100 ends up within 98 to 104, and a y of 200 within
      // 198 to 204.
      EXPECT_GE(all[i]->x1, 98);
      EXPECT_LE(all[i]->x1, 104);
      EXPECT_GE(all[i]->y1, 198);
      EXPECT_LE(all[i]->y1, 204);
      EXPECT_LE(all[i]->endTime - Now(), 350);
    }
    EXPECT_EQ(all[2]->x2, all[2]->x1);
    EXPECT_EQ(all[2]->y2, 300);
    EXPECT_EQ(all[2]->sx2, 0.35f);
  }
}

TEST_F(Recipes, FountainDropsArcAndLand) {
  for (int k = 0; k < 100; ++k) {
    TParticle* drop = EmitFountainDrop(400, 300, 24, 50, 25, 0, 500, package.get());
    EXPECT_GE(drop->x1, 399);
    EXPECT_LE(drop->x1, 401);
    EXPECT_EQ(drop->y2, 325);
    // The bounds follow the arguments: the landing height is 300 + 25 = 325, the sideways reach 50
    // with 5 to spare, and the top of the arc 300 - 24 = 276 with 5 either way, so 271 to 281.
    EXPECT_LE(std::abs(drop->x2 - 400), 55);
    EXPECT_GE(drop->my1, 300 - 29);
    EXPECT_LE(drop->my1, 300 - 19);
    EXPECT_EQ(drop->r1, 0);
    EXPECT_EQ(drop->r2, 255);
  }
  // A fountain placed at the end of the int range (a huge layout position, saturated) keeps
  // its drops there instead of wrapping round to the far side.
  constexpr int kFar = std::numeric_limits<int>::max();
  for (int k = 0; k < 50; ++k) {
    TParticle* far = EmitFountainDrop(kFar, kFar, 24, 50, 25, 0, 500, package.get());
    // Floats just below 2^31 are 128 apart, so an exact comparison would be too strict. The limit
    // rounds to 2^31 - 1024, while a wrapped position would lie near -2^31 and fail clearly.
    EXPECT_GE(far->x1, kFar - 1.0e3f);
    EXPECT_GE(far->mx1, kFar - 1.0e3f);
    EXPECT_GE(far->x2, kFar - 1.0e3f);
    // -kFar - 1 is the smallest int, written this way because negating it directly would overflow.
    TParticle* near = EmitFountainDrop(-kFar - 1, 0, 24, 50, 25, 0, 500, package.get());
    EXPECT_LE(near->x1, -kFar + 1.0e3f);
    EXPECT_LE(near->mx1, -kFar + 1.0e3f);
  }
  TParticle* tall = EmitStretchedLinearParticle(1, 0, 0, 5, 5, 9, 9, 9, 1, 0, 1, 2, kParticleAlpha,
                                                0, 100, package.get());
  // The stretch shows in the ratio: sy2 is 4 where sx2 is 2. A straight route carries -1 in
  // isUsingBothPoints, where the flames and drifts below carry 1.
  EXPECT_EQ(tall->sy1, 2);
  EXPECT_EQ(tall->sy2, 4);
  EXPECT_EQ(tall->sx2, 2);
  EXPECT_EQ(tall->isUsingBothPoints, -1);
}

TEST_F(Recipes, RingsPutOneRayOnEachStep) {
  const struct {
    float step;
    // The count is the number of whole steps in 360: 360 / 25 = 14.4 gives 14 rays, and 361 gives
    // none. A zero or negative step must give an empty ring rather than divide by zero or loop
    // without end.
    size_t rays;
  } steps[] = {{10, 36}, {25, 14}, {20, 18}, {360, 1}, {361, 0}, {-5, 0}, {0, 0}};
  for (const auto& row : steps) {
    package->Clear();
    EmitExplosionRing(50, 50, 1, 0, 750, row.step, 255, 150, 50, 2, package.get());
    const auto rays = Lights();
    ASSERT_EQ(rays.size(), row.rays) << row.step;
    for (size_t i = 0; i < rays.size(); ++i) {
      // Ray i stands at i steps and its picture is turned 90 degrees back: with step 25, ray 2 has
      // posRotX1 50 and rot1 -40.
      EXPECT_FLOAT_EQ(rays[i]->posRotX1, i * row.step);
      EXPECT_FLOAT_EQ(rays[i]->rot1, i * row.step - 90);
      EXPECT_GE(rays[i]->r2, 235);
      EXPECT_LE(rays[i]->r2, 255);
    }
  }
}

TEST_F(Recipes, StaggeredAndScatteredRingsSpreadTheirStarts) {
  EmitExplosionRingStaggered(0, 0, 1, 20, 500, 10, 255, 0, 0, 1, package.get());
  for (TParticle* ray : Lights()) {
    EXPECT_GE(ray->startTime - Now(), 20);
    // The delay of 20 applies to the whole ring; on top of it comes at most 166, which is 500 / 3
    // rounded down.
    EXPECT_LE(ray->startTime - Now(), 20 + 166);
  }
  package->Clear();
  EmitExplosionRingScattered(0, 0, 1, 0, 500, 10, 255, 0, 0, 1, package.get());
  // A set keeps distinct starts only. Random starts may coincide, so the test asks for more than
  // 10 among the 36 rays and not for 36.
  std::set<int> starts;
  for (TParticle* ray : Lights()) {
    EXPECT_LE(ray->startTime - Now(), 500);
    starts.insert(ray->startTime);
  }
  EXPECT_GT(starts.size(), 10u);
  // No clearing is needed here, because this ring goes to the alpha pool and the scattered one
  // went to the light pool.
  EmitExplosionRingAlpha(0, 0, 1, 0, 500, 10, 255, 0, 0, 1, package.get());
  ASSERT_EQ(InUse(kParticleAlpha).size(), 36u);
  EXPECT_EQ(InUse(kParticleAlpha)[0]->a1, 0.25f);
}

TEST_F(Recipes, ALayeredRingDoublesAndQuadruplesItsRays) {
  EmitExplosionRingLayered(0, 0, 100, 0, 600, 10, 200, 100, 50, 1, package.get());
  const auto rays = Lights();
  // The layers lie one after another: slots 0 to 35, 36 to 107 and 108 to 251.
  ASSERT_EQ(rays.size(), 36u + 72u + 144u);
  EXPECT_FLOAT_EQ(rays[36]->posRotX1, 0);
  EXPECT_FLOAT_EQ(rays[37]->posRotX1, 10);
  // The second layer keeps the step of 10 and goes round twice, so its 37th ray stands at 360 and
  // not back at 0.
  EXPECT_FLOAT_EQ(rays[36 + 36]->posRotX1, 360);
  // The inner layers shrink from the 100 passed in: w2 is 75 in the second and 50 in the third.
  EXPECT_FLOAT_EQ(rays[36]->w2, 75);
  EXPECT_FLOAT_EQ(rays[108]->w2, 50);
}

TEST_F(Recipes, FireballRingsCountAndReach) {
  const struct {
    int count;
    size_t puffs;
  } counts[] = {{180, 330}, {1, 1}, {0, 0}, {-3, 0}};
  for (const auto& row : counts) {
    package->Clear();
    EmitFireballRings(0, 0, 250, 0, 1000, row.count, package.get());
    EXPECT_EQ(Lights().size(), row.puffs) << row.count;
  }
  package->Clear();
  EmitFireballRings(0, 0, 250, 0, 1000, 180, package.get());
  const auto puffs = Lights();
  for (TParticle* puff : puffs) {
    // Each puff reaches between half and the whole of the 250 passed in.
    EXPECT_GE(puff->w2, 125);
    EXPECT_LE(puff->w2, 250);
  }
  // The yellow ring keeps its blue within 0 … 50.
  for (size_t i = 270; i < 330; ++i) EXPECT_LE(puffs[i]->b1, 50);
  // The ring from slot 270 on has 60 puffs, so neighbours stand 360 / 60 = 6 degrees apart.
  EXPECT_EQ(puffs[271]->posRotX1 - puffs[270]->posRotX1, 6);
  package->Clear();
  EmitFireballRingsLarge(0, 0, 250, 0, 1000, 180, package.get());
  const auto large = Lights();
  ASSERT_EQ(large.size(), 330u);
  EXPECT_GE(large[0]->w2, 125);
  for (size_t i = 270; i < 330; ++i) {
    // In the large version this last ring stays further in: 250 / 3 rounded down is 83, and 250 /
    // 2 is 125.
    EXPECT_GE(large[i]->w2, 83);
    EXPECT_LE(large[i]->w2, 125);
  }
}

TEST_F(Recipes, PuffsAndSparksGoWhereTheyShould) {
  EmitFireSpark(100, 100, 1, 0, 50, 0, 500, package.get());
  TParticle* spark = Lights()[0];
  EXPECT_EQ(spark->ox, 100);
  EXPECT_EQ(spark->h2, 50);
  EXPECT_EQ(spark->posRotY2, 0) << "angle 0 keeps it on its centre";
  package->Clear();
  for (int k = 0; k < 50; ++k) {
    EmitChipBurstSpark(100, 100, 1, 2, 3, 0, 500, 0, package.get());
    EmitHammerSpark(200, 200, 1, 2, 3, 16, 500, 0, package.get());
  }
  const auto all = Lights();
  ASSERT_EQ(all.size(), 200u);
  // Each pass above leaves four particles, two from the chip burst and then two from the hammer,
  // so slots i to i + 3 belong to one pass.
  for (size_t i = 0; i < all.size(); i += 4) {
    EXPECT_EQ(all[i]->x2, 100);
    EXPECT_GE(all[i]->y2, 132);
    EXPECT_LE(all[i]->y2, 148);
    EXPECT_EQ(all[i]->n, 5);
    EXPECT_EQ(all[i + 1]->n, 12);
    // The 16 passed to EmitHammerSpark bounds how far its first spark strays from 200 on either
    // axis.
    EXPECT_LE(std::abs(all[i + 2]->x2 - 200), 16);
    EXPECT_LE(std::abs(all[i + 2]->y2 - 200), 16);
    EXPECT_GE(all[i + 3]->r1, 230);
  }
}

TEST_F(Recipes, AFullPoolDropsARingQuietly) {
  FillPool(kParticleLight);
  // The count is taken after filling, so the check shows that the recipes neither add a light
  // particle nor push one out.
  const int before = package->CountInUse(kParticleLight);
  EmitExplosionRing(0, 0, 1, 0, 500, 10, 1, 1, 1, 1, package.get());
  EmitStarShower(0, 0, package.get());
  EXPECT_EQ(package->CountInUse(kParticleLight), before);
  // The shower's alpha particles still appear, since a full light pool does not hold back the
  // other one.
  EXPECT_EQ(InUse(kParticleAlpha).size(), 100u);
}

TEST_F(Recipes, RaysFanOutOnOneSideOfTheirDirection) {
  EmitRayFan(0, 0, 10.5f, 1, 400, package.get());
  const auto rays = Lights();
  ASSERT_EQ(rays.size(), 38u);
  // Adding 90 undoes the picture's own turn. The first eight rays run from -24 to 11, 35 degrees
  // over seven gaps, and the other 30 end at a full turn.
  EXPECT_FLOAT_EQ(rays[0]->rot1 + 90, -24);
  EXPECT_FLOAT_EQ(rays[7]->rot1 + 90, 11);
  EXPECT_FLOAT_EQ(rays[37]->rot1 + 90, 360);
  // 480 is 1.2 times the 400 passed in.
  EXPECT_EQ(rays[37]->lifeTime, 480);
  package->Clear();
  EmitImplosionRing(0, 0, 255, 0, 0, package.get());
  const auto ring = Lights();
  ASSERT_EQ(ring.size(), 72u);
  // 72 rays stand 5 degrees apart, so the last is at 71 * 5 = 355 and none doubles the first at 0.
  EXPECT_FLOAT_EQ(ring[71]->posRotX1, 355);
  for (TParticle* ray : ring) {
    EXPECT_LE(ray->startTime - Now(), 666);
    EXPECT_EQ(ray->a2, 1);
    EXPECT_EQ(ray->w2, 0);
  }
}

TEST_F(Recipes, BlastsAndShowersKeepTheirBounds) {
  EmitSmokeExplosion(500, 400, package.get());
  EXPECT_EQ(Lights().size(), 990u);
  const auto smoke = InUse(kParticleAlpha);
  ASSERT_EQ(smoke.size(), 161u);
  // 161 puffs have 160 gaps between their starts, so 800 means 5 per gap; the short blast below
  // has 480, or 3 per gap.
  EXPECT_EQ(smoke[160]->startTime - smoke[0]->startTime, 800);
  for (TParticle* puff : smoke) {
    EXPECT_LE(std::abs(puff->x2 - 500), 320);
    EXPECT_LE(std::abs(puff->y2 - 400), 400);
  }
  package->Clear();
  EmitSmokeExplosionShort(500, 400, package.get());
  EXPECT_EQ(Lights().size(), 662u);
  EXPECT_EQ(InUse(kParticleAlpha)[160]->startTime - InUse(kParticleAlpha)[0]->startTime, 480);
  package->Clear();
  EmitStarShower(300, 100, package.get());
  for (TParticle* star : Lights()) {
    EXPECT_GE(star->y2, 550);
    EXPECT_LE(star->y2, 700);
    EXPECT_LE(std::abs(star->x2 - 300), 256);
    EXPECT_GE(star->lifeTime, 1000);
    EXPECT_LE(star->lifeTime, 3500);
  }
  package->Clear();
  EmitSmokeImplosion(0, 0, package.get());
  // The size is asserted before slot 3 is read, because the index below is unchecked.
  ASSERT_EQ(InUse(kParticleAlpha).size(), 81u);
  EXPECT_EQ(InUse(kParticleAlpha)[3]->isAlphaBack, 1);
}

// A seeded flash draws its point's offset first, then its core, then the two delays.
TEST_F(Recipes, AFlashMovesItsPointBeforeItPicksItsCore) {
  // Counts how often the rare core was drawn, so that the test cannot pass without having gone
  // through that branch.
  int oddCores = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    for (const bool magenta : {true, false}) {
      package->Clear();
      const auto drawn = Recorded(seed, [&] {
        if (magenta) {
          EmitMagentaGlowFlash(100, 200, package.get());
        } else {
          EmitCyanGlowFlash(100, 200, package.get());
        }
      });
      Replay(drawn);
      // Each Rand stands in its own statement, because the replay only matches when the calls are
      // made in the recipe's order.
      const int x = 100 + Rand(-2, 4);
      const int y = 200 + Rand(-2, 4);
      std::array<int, 6> core{};
      // Two offsets, the choice of core and two delays make 5 draws. An odd magenta core adds 2
      // for its greens and an odd cyan one adds 1, so the totals are 7 and 6.
      std::size_t draws = 5;
      if (Rand(0, 5) == 0) {
        ++oddCores;
        if (magenta) {
          const int startGreen = Rand(0, 150);
          const int endGreen = Rand(0, 150);
          core = {255, startGreen, 255, 255, endGreen, 255};
          draws += 2;
        } else {
          const int c = Rand(200, 255);
          core = {0, c, c, 0, c, c};
          draws += 1;
        }
      } else {
        core =
            magenta ? std::array{255, 0, 255, 255, 0, 255} : std::array{0, 255, 255, 0, 255, 255};
      }
      const int glowDelay = Rand(0, 50);
      const int coreDelay = Rand(0, 50);
      // The replay is switched off before the assertions, since a failing ASSERT leaves the test
      // at once and would leave the scripted source in place.
      SetRandomSource(nullptr);
      ASSERT_EQ(drawn.size(), draws);
      const auto pair = Lights();
      ASSERT_EQ(pair.size(), 2u);
      for (TParticle* p : pair) {
        EXPECT_EQ(p->x1, x);
        EXPECT_EQ(p->y1, y);
      }
      EXPECT_EQ(pair[0]->startTime, Now() + glowDelay);
      EXPECT_EQ(pair[1]->startTime, Now() + coreDelay);
      const TParticle& c = *pair[1];
      // The outer parentheses are needed: the preprocessor would otherwise split the macro's
      // arguments at the commas inside the braces.
      EXPECT_EQ((std::array{Int(c.r1), Int(c.g1), Int(c.b1), Int(c.r2), Int(c.g2), Int(c.b2)}),
                core);
    }
  }
  EXPECT_GT(oddCores, 0);
}

// A seeded smoke puff draws its reach, its picture, its grey and its turn, in this order; the
// blast's puffs come after its fireball rings.
TEST_F(Recipes, ASmokePuffTakesItsPictureBeforeItsGrey) {
  for (const bool implosion : {false, true}) {
    package->Clear();
    const auto drawn = Recorded(7, [&] {
      if (implosion) {
        EmitSmokeImplosion(500, 400, package.get());
      } else {
        EmitSmokeExplosion(500, 400, package.get());
      }
    });
    const auto puffs = InUse(kParticleAlpha);
    ASSERT_EQ(puffs.size(), implosion ? 81u : 161u);
    // Guards the unsigned subtraction below, which would wrap round to a huge start index if there
    // were too few draws.
    ASSERT_GE(drawn.size(), 6 * puffs.size());
    // A puff takes six draws and the puffs come last, so the blast's 161 puffs own the final 966
    // values; the replay skips the rest.
    Replay(drawn, drawn.size() - 6 * puffs.size());
    for (TParticle* puff : puffs) {
      const auto rx = static_cast<float>(Rand(0, 320));
      const auto ry = static_cast<float>(Rand(0, 400));
      const auto a = static_cast<float>(Rand(0, 359));
      const int image = Rand(8, 9);
      const int grey = Rand(150, 200);
      const int turn = 90 * Rand(-2, 2);
      // A blast sends its puffs outwards and an implosion pulls them in, so the random far point
      // is the route's end in one and its start in the other.
      const float farX = implosion ? puff->x1 : puff->x2;
      const float farY = implosion ? puff->y1 : puff->y2;
      // Angle 0 with a reach of 320 gives 500 + 320 = 820; the cut to a whole number comes after
      // the sum.
      EXPECT_EQ(farX, Int(500 + Cos(a) * rx));
      EXPECT_EQ(farY, Int(400 + Sin(a) * ry));
      EXPECT_EQ(puff->n, image);
      const auto g = static_cast<float>(grey);
      EXPECT_EQ((std::array{puff->r1, puff->g1, puff->b1}), (std::array{g, g, g}));
      EXPECT_EQ(puff->rot2, turn);
    }
    SetRandomSource(nullptr);
  }
}

TEST_F(Recipes, FlamesSwayUpAndCrossFireShootsAlong) {
  EmitFlame(50, 100, 2000, 0.3f, package.get());
  TParticle* flame = Lights()[0];
  EXPECT_EQ(flame->y2, 80);
  EXPECT_EQ(flame->my2, 95);
  EXPECT_EQ(flame->isUsingBothPoints, 1);
  // The two middle points lie on opposite sides of x 50 at equal distances, give or take 1 for
  // rounding: 60 on one side goes with 40 on the other.
  EXPECT_LE(std::abs((flame->mx1 - 50) - (50 - flame->mx2)), 1);
  package->Clear();
  EmitCrossFireFlames(300, 300, 0, 160, 500, 64, 200, package.get());
  const auto flames = Lights();
  ASSERT_EQ(flames.size(), 64u);
  for (TParticle* f : flames) {
    const float run = f->x2 - f->x1;
    // A run is 85 to 100 percent of 160, so 136 to 160, with 1 allowed for ends cut to whole
    // pixels.
    EXPECT_GE(run, 0.85f * 160 - 1);
    EXPECT_LE(run, 160);
    EXPECT_LE(std::abs(f->y2 - f->y1), 1);
    EXPECT_LE(std::hypot(f->x1 - 300, f->y1 - 300), 25);
    EXPECT_EQ(f->isAlphaSin, 1);
  }
}

TEST_F(Recipes, GlintsTakeTurnsAndTwinklesChain) {
  EmitEmberScatter(10, 10, 1000, 0, 4, package.get());
  const auto embers = Lights();
  ASSERT_EQ(embers.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    // Four embers share 1000, so their starts are 250, 500, 750 and 1000. An ember takes two
    // slots, and the even ones are read here.
    EXPECT_EQ(embers[2 * i]->startTime - Now(), 250 * (i + 1));
    EXPECT_EQ(embers[2 * i]->x1, 10);
  }
  package->Clear();
  EmitYellowTwinkle(5, 5, 1001, 1, package.get(), 1);
  ASSERT_EQ(Lights().size(), 1u);
  TParticle* first = Lights()[0];
  // 1001 is split in whole halves of 500, the first for this particle and the second for its
  // subPart.
  EXPECT_EQ(first->lifeTime, 500);
  ASSERT_NE(first->subPart, nullptr);
  EXPECT_EQ(first->subPart->a1, 1);
  EXPECT_EQ(first->subPart->lifeTime, 500);
  // The hand-over happens in draw, so the clock has to move and the package be drawn before the
  // pool is looked at.
  Advance(500);
  package->draw();
  EXPECT_EQ(Lights().size(), 1u) << "the fade-out took over the slot";
  Advance(501);
  package->draw();
  EXPECT_TRUE(Lights().empty());
}

TEST_F(Recipes, AFullLightPoolKeepsOnlyTheAlphaBodies) {
  // With no light slot left, the recipes get no particle for their light parts and must go on to
  // the next part without one.
  FillPool(kParticleLight);
  EmitFlameLayered(0, 0, 1000, 1, package.get());
  EmitYellowTwinkle(0, 0, 1000, 1, package.get(), 1);
  EXPECT_EQ(InUse(kParticleAlpha).size(), 1u);
  EXPECT_EQ(InUse(kParticleAlpha)[0]->a1, 0.25f);
}

TEST_F(Recipes, SmokeRisesAndPuffsNeverSink) {
  EmitGreySmoke(100, 100, 0, 0, 1000, 0, 30, package.get());
  for (TParticle* puff : InUse(kParticleAlpha)) {
    EXPECT_LE(puff->y1 - puff->y2, 15);
    // y grows downwards, so y1 - y2 is the rise; it may be 0 but not negative.
    EXPECT_GE(puff->y1 - puff->y2, 0);
    EXPECT_EQ(puff->isAlphaBack, 1);
  }
  for (int k = 0; k < 100; ++k) EmitGreenPuffRise(100, 100, package.get());
  for (TParticle* puff : Lights()) EXPECT_LE(puff->y2, 100);
  EmitDarkSmokeDrift(600, 100, 10, 0, 1000, 0, 10, package.get());
  for (TParticle* puff : InUse(kParticleAlpha)) {
    // The grey smoke from above still shares the alpha pool, and r1 is what separates the darker
    // drift from it.
    if (puff->r1 < 151) {
      EXPECT_LE(puff->x2, 150);
    }
  }
}

TEST_F(Recipes, TrailsLayAPairEveryFifteenPixels) {
  EmitPuffTrailLine(0, 0, 100, 0, 1, 4, 255, 0, 0, 0, 0, 255, 500, package.get());
  const auto puffs = Lights();
  // 100 / 15 gives 6 whole steps, and each lays a pair at its two ends. The sixth pair lies at 75
  // and 90, and the last 10 pixels stay bare.
  ASSERT_EQ(puffs.size(), 12u);
  EXPECT_EQ(puffs[10]->x1, 75);
  EXPECT_EQ(puffs[11]->x1, 90);
  // A length of 14 is shorter than one step, and 7 to 7 has no length at all; both must give an
  // empty trail.
  for (auto [ax, bx] : {std::pair{0, 14}, std::pair{7, 7}}) {
    package->Clear();
    EmitPuffTrailLine(ax, 0, bx, 0, 1, 4, 0, 0, 0, 0, 0, 0, 500, package.get());
    EmitPuffTrailCubic(ax, 0, bx, 0, 3, 3, 5, 5, 1, 4, 0, 0, 0, 0, 0, 0, 500, package.get());
    EXPECT_TRUE(Lights().empty());
  }
  EmitPuffTrailQuadratic(0, 0, 100, 0, 50, 50, 1, 0, 0, 0, 0, 0, 0, 0, 500, package.get());
  // Still six pairs: the steps are counted on the straight distance of 100 between the ends, not
  // on the longer curve.
  EXPECT_EQ(Lights().size(), 12u);
  // Slot 2 opens the second pair, at t = 15 / 100. The curve gives 2 * 0.15 * 50 - 0.0225 * 100 =
  // 12.75, which is cut to 12.
  EXPECT_EQ(Lights()[2]->y1, Int(2 * 0.15f * 50 + 0.0225f * -100));
}

TEST_F(Recipes, DriftsRunOnCubicCurves) {
  EmitDustDrift(0, 0, 100, -50, 1000, 0, 5, package.get());
  EmitSootBurst(0, 0, 40, 1000, 0, 5, package.get());
  EmitSootPuff(0, 0, 30, 1000, 0, 99, package.get());
  const auto all = InUse(kParticleAlpha);
  // The two counts of 5 and one single puff make 11, so slot 10 is the puff of EmitSootPuff.
  ASSERT_EQ(all.size(), 11u);
  for (TParticle* p : all) EXPECT_EQ(p->isUsingBothPoints, 1);
  EXPECT_EQ(all[0]->x2 - all[0]->x1, 100);
  EXPECT_EQ(all[10]->y2, -30);
  EXPECT_EQ(all[10]->sx2, 2 * all[10]->sx1);
}

}  // namespace
