/*
 * Checks the degree-based math helpers and the random functions at their edges: floats that no int
 * can hold, reversed or extreme bounds, and the excluded upper end. The random functions draw from
 * one shared source, which SeedRnd and SetRandomSource replace, so each random test sets up its
 * source first instead of relying on what an earlier test left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "platform/core/math.h"
#include "platform/core/random.h"

TEST(Math, IntTruncatesTowardZeroAndIsSafeForAnyFloat) {
  struct Case {
    float value;
    int expected;
  };
  // NaN gives 0 and values out of range stop at the nearest int limit. 2147483520 is the largest
  // float below 2^31, so it must still convert exactly.
  for (const Case& c :
       {Case{1.9f, 1}, Case{-1.9f, -1}, Case{0.0f, 0}, Case{-0.5f, 0},
        Case{std::numeric_limits<float>::quiet_NaN(), 0},
        Case{std::numeric_limits<float>::infinity(), 2147483647},
        Case{-std::numeric_limits<float>::infinity(), -2147483647 - 1}, Case{3e9f, 2147483647},
        Case{-3e9f, -2147483647 - 1}, Case{2147483520.0f, 2147483520}}) {
    EXPECT_EQ(Int(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(Int(std::nan("")), 0);
  EXPECT_EQ(Int(-2147483648.0), -2147483647 - 1);
}

TEST(Math, AnglesAreDegrees) {
  // Multiples of 90 are compared exactly: a plain conversion to radians would leave a tiny
  // remainder at 180 instead of 0.
  EXPECT_EQ(Sin(90.0f), 1.0f);
  EXPECT_EQ(Sin(180.0f), 0.0f);
  EXPECT_EQ(Sin(-90.0f), -1.0f);
  EXPECT_EQ(Cos(180.0f), -1.0f);
  EXPECT_EQ(Cos(450.0f), 0.0f);
  EXPECT_NEAR(Sin(30.0f), 0.5f, 1e-6f);
  EXPECT_NEAR(Cos(60.0f), 0.5f, 1e-6f);
  EXPECT_NEAR(Tan(45.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(ATan2(1.0f, 0.0f), 90.0f, 1e-4f);
  EXPECT_NEAR(ATan2(-1.0f, -1.0f), -135.0f, 1e-4f);
  EXPECT_NEAR(ASin(2.0f), 90.0f, 1e-4f);  // clamped, not NaN
  EXPECT_NEAR(ACos(-1.0f), 180.0f, 1e-4f);
  EXPECT_NEAR(ATan(1.0f), 45.0f, 1e-4f);
  // Sqr is the square root here, not the square.
  EXPECT_EQ(Sqr(16.0f), 4.0f);
  EXPECT_EQ(Floor(-1.5f), -2.0f);
  EXPECT_EQ(Ceil(1.2f), 2.0f);
}

TEST(Random, RandCoversBothEndsInEitherOrder) {
  SeedRnd(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Rand(5, -5);
    ASSERT_GE(v, -5);
    ASSERT_LE(v, 5);
    seen.insert(v);
  }
  // From -5 to 5 with both ends included there are 11 values.
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(Rand(3, 3), 3);
  // The full range holds 2^32 values, a width that does not fit an int.
  const int extreme = Rand(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  (void)extreme;  // must not overflow (UBSan watches)
}

TEST(Random, RndStaysBelowTheUpperEnd) {
  SeedRnd(11);
  float low = 1.0f, high = 0.0f;
  for (int i = 0; i < 5000; ++i) {
    const float v = Rnd(2.0f, 1.0f);
    ASSERT_GE(v, 1.0f);
    ASSERT_LT(v, 2.0f);
    const float u = Rnd();
    low = std::min(low, u);
    high = std::max(high, u);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(Rnd(4.0f, 4.0f), 4.0f);
  // Even a source at the very top of its range cannot reach the excluded end.
  SetRandomSource(std::make_unique<TScriptedRandom>(std::vector<double>{0.99999999999}));
  // As a float the scripted draw rounds to exactly 1, so a plain scaling would return the excluded
  // end.
  EXPECT_LT(Rnd(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Rand(0, 5), 5);
  SetRandomSource(nullptr);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  SeedRnd(1234);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Rand(0, 1000000));
  SeedRnd(1234);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Rand(0, 1000000), first[static_cast<std::size_t>(i)]);
  SeedRnd(1235);
  int same = 0;
  for (int i = 0; i < 20; ++i) same += Rand(0, 1000000) == first[static_cast<std::size_t>(i)];
  // A chance match is about one in a million per draw; the limit leaves room for up to two.
  EXPECT_LT(same, 3);
}

TEST(Random, AScriptedSourceForcesTheDraws) {
  SetRandomSource(std::make_unique<TScriptedRandom>(std::vector<double>{0.0, 0.5, 0.999}));
  EXPECT_EQ(Rand(0, 5), 0);
  // Six values share the range: 0.5 * 6 is 3, and 0.999 * 6 is 5.994, cut to 5.
  EXPECT_EQ(Rand(0, 5), 3);
  EXPECT_EQ(Rand(0, 5), 5);
  EXPECT_EQ(Rand(-10, 10), -10);  // the script starts again
  EXPECT_FLOAT_EQ(Rnd(2.0f, 4.0f), 3.0f);
  SeedRnd(1);  // seeding restores the generator
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) seen.insert(Rand(0, 5));
  EXPECT_GT(seen.size(), 1u);
}
