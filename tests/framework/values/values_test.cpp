/*
 * Checks the animation keys TDim, TRGB and TTFR, the TPer chaser and the blend and Bezier
 * functions through exact numbers. Keys go to text, back from text and into copies, and the tests
 * pin down which fields a route carries and which it leaves alone. The curve tests then feed keys
 * into the blends, where the first key's isSplaszczenie picks the easing. The colour and chaser
 * tests swap the global random source and delta for known ones and undo that before they end.
 */
#include <gtest/gtest.h>

#include "framework/core/frame_delta.h"
#include "framework/values/blend.h"
#include "framework/values/dim.h"
#include "framework/values/per.h"
#include "framework/values/rgb.h"
#include "framework/values/tfr.h"
#include "platform/core/random.h"

TEST(KeyText, NewKeysWriteTheirCreationValues) {
  EXPECT_EQ(TDim().ToString(),
            String("0.00000000,0.00000000,0.00000000,0.00000000,0.00000000,0.00000000,"
                   "0.00000000,0.00000000,0.00000000,0,0"));
  EXPECT_EQ(TRGB().ToString(), String("0,0,0,1.00000000,1.00000000"));
  EXPECT_EQ(TTFR().ToString(), String("1.00000000,1.00000000,0.00000000,0.00000000,0"));
  // Floats are written with nine significant digits, enough to bring back the same float, so 0.1f
  // shows as 0.100000001 and 1e9f turns to exponent form.
  EXPECT_EQ(CreateTFR(-2.5f, 100, 0.1f, 1e9f)->ToString(),
            String("-2.50000000,100.000000,0.100000001,1.00000000e+09,0"));
}

TEST(KeyText, ReadingTakesPiecesInOrderAndLeavesTheRest) {
  const auto dim = DimFromString("1,,3");
  EXPECT_EQ(dim->x, 1);
  EXPECT_EQ(dim->y, 0);
  EXPECT_EQ(dim->w, 3);
  dim->w = 7;
  // Text that ends early leaves the later fields as they were: w keeps the 7 instead of falling
  // back to zero.
  dim->FromString("1,2,");
  EXPECT_EQ(dim->w, 7);
  // Whole-number fields cut off the fraction, so 1.9 gives 1. The twelfth piece has no field and
  // is dropped.
  dim->FromString(" 12,2,3,4,5,6,7,8,0.5,1.9,2,99");
  EXPECT_EQ(dim->x, 12);
  EXPECT_EQ(dim->position, 0.5f);
  EXPECT_EQ(dim->isBezier, 1);
  EXPECT_EQ(dim->isSplaszczenie, 2);

  const auto rgb = RGBFromString("255,128");
  EXPECT_EQ(rgb->r, 255);
  EXPECT_EQ(rgb->g, 128);
  EXPECT_EQ(rgb->b, 0);
  EXPECT_EQ(rgb->a, 1);
  EXPECT_EQ(rgb->position, 1);
  const auto tfr = TFRFromString("2");
  EXPECT_EQ(tfr->sx, 2);
  EXPECT_EQ(tfr->sy, 1);
  EXPECT_EQ(DimFromString("")->ToString(), TDim().ToString());
}

TEST(KeyText, WrittenKeysReadBackExactly) {
  const auto dim = CreateDim(0.1f, -3.75f, 1e-5f, 123456.789f, 0.3333333f, 1, 2, 3, 4);
  dim->isBezier = 2;
  dim->isSplaszczenie = 5;
  EXPECT_EQ(DimFromString(dim->ToString())->ToString(), dim->ToString());
  const auto back = DimFromString(dim->ToString());
  EXPECT_EQ(back->y, -3.75f);
  EXPECT_EQ(back->w, 1e-5f);
  EXPECT_EQ(back->position, 0.3333333f);
  const auto rgb = CreateRGB(1, 2, 3, 0.7f, 0.25f);
  EXPECT_EQ(RGBFromString(rgb->ToString())->a, 0.7f);
}

TEST(KeyCopies, CopyKeepsOnlyWhatItNames) {
  const auto dim = CreateDim(1, 2, 3, 4, 0.5f, 5, 6, 7, 8);
  dim->isBezier = 2;
  dim->isSplaszczenie = 3;
  dim->cx = 9;
  const auto copy = dim->Copy();
  // The copy takes x, y, w, h and position; the curve points and both flags go back to their
  // defaults.
  EXPECT_EQ(copy->ToString(), CreateDim(1, 2, 3, 4, 0.5f, 0, 0, 0, 0)->ToString());
  TDim other;
  other.cx = 11;
  other.isSplaszczenie = 4;
  // Unlike Copy, this takes over the curve points and isBezier but leaves the target's
  // isSplaszczenie and cx.
  other.SetDataFromOtherDim(*dim);
  EXPECT_EQ(other.x2, 7);
  EXPECT_EQ(other.isBezier, 2);
  EXPECT_EQ(other.isSplaszczenie, 4);
  EXPECT_EQ(other.cx, 11);

  const auto tfr = CreateTFR(2, 3, 45, 0.5f);
  tfr->isSplaszczenie = 2;
  EXPECT_EQ(tfr->Copy()->isSplaszczenie, 0);
  EXPECT_EQ(tfr->Copy()->Rotation, 45);
  const auto rgb = CreateRGB(1, 2, 3, 0.5f, 0.25f);
  EXPECT_EQ(rgb->Copy()->ToString(), rgb->ToString());
}

TEST(KeyEasing, SplatPerFollowsItsKind) {
  TTFR key;
  // The eased value may reach 1 half way (kind 2) or go below zero (kind 6), so callers cannot
  // treat it as a progress between 0 and 1.
  const std::vector<std::pair<int, float>> atHalf = {{0, 0.5f},  {1, 0.70710677f}, {2, 1.0f},
                                                     {3, 0.0f},  {4, 0.70710677f}, {5, 0.0f},
                                                     {6, -1.0f}, {7, 0.0f},        {-1, 0.0f}};
  for (const auto& [kind, value] : atHalf) {
    key.isSplaszczenie = kind;
    EXPECT_NEAR(key.GetSplatPer(0.5f), value, 1e-6f) << kind;
  }
  key.isSplaszczenie = 0;
  EXPECT_EQ(key.GetSplatPer(1.7f), 1.7f);
}

TEST(KeyColours, GetCloseStaysNearAndClamps) {
  SeedRnd(7);
  const auto same = CreateRGB(10, 20, 30, 0.2f, 0.4f)->GetClose(0);
  // A spread of 0 keeps the channels, but alpha and position come back as 1, not as the source's
  // 0.2 and 0.4.
  EXPECT_EQ(same->ToString(), String("10,20,30,1.00000000,1.00000000"));
  for (int i = 0; i < 200; ++i) {
    const auto near = CreateRGB(250, 5, 128, 1, 1)->GetClose(20);
    EXPECT_LE(near->r, 255);
    EXPECT_GE(near->r, 230);
    EXPECT_GE(near->g, 0);
    EXPECT_LE(near->g, 25);
    EXPECT_NEAR(near->b, 128, 20);
  }
  // Blue is drawn first, then green, then red.
  SetRandomSource(std::make_unique<TScriptedRandom>(std::vector<double>{0.0, 0.5, 0.999}));
  // A draw of 0.0 gives 100 - 10 = 90 and 0.999 gives 110, so both ends of the spread can come up.
  // Changing the order of the draws would swap these channels.
  const auto drawn = CreateRGB(100, 100, 100, 1, 1)->GetClose(10);
  SetRandomSource(nullptr);
  EXPECT_EQ(drawn->b, 90);
  EXPECT_EQ(drawn->g, 100);
  EXPECT_EQ(drawn->r, 110);
}

TEST(KeyChaser, TPerBouncesOrStops) {
  const float before = delta;
  delta = 1;
  const auto bounce = CreateTPer("glow", 0.5f, 1);
  EXPECT_EQ(bounce->name, String("GLOW"));
  bounce->GO(1);
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    bounce->Update();
    seen.push_back(bounce->Value());
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0, 0.5f, 1}));
  const auto stop = CreateTPer("x", 0.4f, 0);
  stop->Start(0, 1);
  for (int i = 0; i < 5; ++i) stop->Update();
  // Type 0 stops at the end: 0.4, 0.8, then 1.2 is held at 1, and the later updates change
  // nothing.
  EXPECT_EQ(stop->p, 1);
  EXPECT_EQ(stop->dp, 1);
  const auto sign = CreateTPer("s", 1, 2);
  sign->Set(2);
  sign->Update();
  EXPECT_EQ(sign->dp, -2);
  EXPECT_EQ(stop->ToString(),
            String("TPER( X ) = 1.00000000, 1.00000000 - Speed: 0.400000006, Type: 0"));
  delta = before;
}

TEST(Curves, BezierFormulas) {
  EXPECT_EQ(QuadraticBezierX(2, 10, 99, 0), 2);
  EXPECT_EQ(QuadraticBezierX(2, 10, 99, 1), 10);
  EXPECT_FLOAT_EQ(QuadraticBezierY(0, 10, 5, 0.3f), 3);
  EXPECT_EQ(CubicBezierX(1, 9, 50, -7, 0), 1);
  EXPECT_EQ(CubicBezierX(1, 9, 50, -7, 1), 9);
  EXPECT_FLOAT_EQ(CubicBezierY(8, 16, 40, 0, 0.5f), (8 + 3 * 40 + 0 + 16) / 8.0f);
}

TEST(Curves, BlendsWriteOnlyTheirFields) {
  TRGB out;
  out.position = 0.3f;
  LerpRGB(out, *CreateRGB(0, 10, 200, 0, 1), *CreateRGB(255, 11, 100, 1, 1), 0.5f);
  EXPECT_EQ(out.r, 127);
  EXPECT_EQ(out.g, 10);
  EXPECT_EQ(out.b, 150);
  EXPECT_EQ(out.a, 0.5f);
  EXPECT_EQ(out.position, 0.3f);
  // Truncation applies to the blended channel, not to the step: 1 - 0.5 = 0.5 becomes 0, while
  // cutting the step -0.5 to 0 would leave 1.
  LerpRGB(out, *CreateRGB(1, 0, 0, 1, 1), *CreateRGB(0, 0, 0, 1, 1), 0.5f);
  EXPECT_EQ(out.r, 0);

  const auto k1 = CreateDim(0, 0, 10, 10, 0, 0, 0, 0, 0);
  const auto k2 = CreateDim(10, 20, 30, 50, 1, 0, 0, 0, 0);
  LerpDim(*k1, *k1, *k2, 2);  // the result may be a key itself
  EXPECT_EQ(k1->x, 20);
  EXPECT_EQ(k1->h, 90);
  TDim sized;
  sized.w = 5;
  QuadraticBezierDim(sized, *CreateDimPoint(0, 0, 0), *CreateDimPoint(4, 8, 1), 2, 4, 0.5f);
  EXPECT_EQ(sized.x, 2);
  EXPECT_EQ(sized.y, 4);
  EXPECT_EQ(sized.w, 5);
  const auto created =
      CreateCubicBezierDim(*CreateDimPoint(0, 0, 0), *CreateDimPoint(8, 8, 1),
                           *CreateDimPoint(0, 8, 0), *CreateDimPoint(8, 0, 0), 0.5f);
  // x is (0 + 3 * 0 + 3 * 8 + 8) / 8 = 4; position is not blended and stays at its default 0.
  EXPECT_EQ(created->x, 4);
  EXPECT_EQ(created->position, 0);
}

TEST(Curves, LerpTFREasesByTheFirstKey) {
  const auto a = CreateTFR(1, 1, 0, 0);
  const auto b = CreateTFR(3, 5, 90, 1);
  TTFR out;
  out.Position = 0.7f;
  LerpTFR(out, *a, *b, 0.5f);
  EXPECT_EQ(out.sx, 2);
  EXPECT_EQ(out.Rotation, 45);
  EXPECT_EQ(out.Position, 0.7f);
  a->isSplaszczenie = 2;
  // Kind 2 turns 0.5 into 1, which gives the second key's sy in full; at progress 1 it is back
  // near 0, and so sy is back at the first key's.
  LerpTFR(out, *a, *b, 0.5f);
  EXPECT_EQ(out.sy, 5);
  LerpTFR(out, *a, *b, 1);
  EXPECT_NEAR(out.sy, 1, 1e-5f);
  a->isSplaszczenie = 5;
  // Kind 5 gives -1 here, so sx goes below the first key: 1 - 1 * (3 - 1) = -1.
  LerpTFR(out, *a, *b, 1);
  EXPECT_NEAR(out.sx, -1, 1e-5f);
  a->isSplaszczenie = 9;
  EXPECT_EQ(CreateLerpTFR(*a, *b, 0.6f)->sx, 1);
}
