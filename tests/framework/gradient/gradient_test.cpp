/*
 * Gradients are sampled at a position between 0 and 1, either into a new colour by GetRGB or into
 * the caller's colour or variables by the Put methods. A sample blends the two keys around the
 * position, which relies on the keys being in ascending order; inserting and splitting keep that
 * order. The tests also cover the text form, files with one gradient a line, random mixing with a
 * scripted random source, and the boxed numbers that sort in the opposite direction.
 */
#include <gtest/gtest.h>

#include "framework/gradient/boxed_number.h"
#include "framework/gradient/gradient.h"
#include "platform/core/random.h"
#include "support/temp_folder.h"

namespace {

struct Colour {
  int r, g, b;
  float a;
};

// Channels must match exactly because they are whole numbers; alpha may differ by the few rounding
// steps that EXPECT_FLOAT_EQ allows.
void ExpectColour(const TRGB& rgb, Colour want) {
  EXPECT_EQ(rgb.r, want.r);
  EXPECT_EQ(rgb.g, want.g);
  EXPECT_EQ(rgb.b, want.b);
  EXPECT_FLOAT_EQ(rgb.a, want.a);
}

}  // namespace

TEST(Gradient, BlendsTheSegmentAndTruncatesChannels) {
  const auto redToBlue = CreateRedToBlueGradient()->GetRGB(0.5f);
  // Half of 255 is 127.5, and the fraction is cut off, not rounded.
  ExpectColour(*redToBlue, {127, 0, 127, 1});
  // The result does not carry the sampled place, 0.5, as its position.
  EXPECT_EQ(redToBlue->position, 1);

  const auto fade = CreateFadeOutGradient();
  // A quarter of the way from 255 to 0 is 191.25, cut to 191, while alpha stays a fraction at
  // 0.75.
  ExpectColour(*fade->GetRGB(0.25f), {191, 191, 191, 0.75f});
  // At or past the end, and before the start, the last key holds.
  ExpectColour(*fade->GetRGB(1), {0, 0, 0, 0});
  ExpectColour(*fade->GetRGB(-0.5f), {0, 0, 0, 0});
  ExpectColour(*CreateSpectrumLoopGradient()->GetRGB(0.1f), {255, 0, 0, 1});

  int r = 0, g = 0, b = 0;
  float a = 0;
  CreateFadingSpectrumGradient()->PutSolidToVar(r, g, b, a, 0.2f);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 0.9f);
  fade->PutToVar(r, g, b, a, 0.5f);
  EXPECT_EQ(r, 127);
  EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST(Gradient, OneKeyGivesItselfAndNoKeysLeaveTheTarget) {
  const auto one = CreateGradient({CreateRGB(10, 20, 30, 0.5f, 0.3f)});
  // The list holds a place before the key, one exactly on it and some beyond both ends of the
  // range; a lone key answers for them all, with its own position.
  for (float t : {-1.f, 0.f, 0.3f, 2.f}) {
    const auto rgb = one->GetRGB(t);
    ExpectColour(*rgb, {10, 20, 30, 0.5f});
    EXPECT_FLOAT_EQ(rgb->position, 0.3f);
  }
  const TGradient empty;
  TRGB target;
  target.SetData(1, 2, 3, 0.25f, 0.5f);
  // With no keys there is nothing to write, so callers have to fill the target beforehand.
  empty.PutRGB(target, 0.5f);
  ExpectColour(target, {1, 2, 3, 0.25f});
  int r = 7, g = 8, b = 9;
  float a = 0.125f;
  empty.PutToVar(r, g, b, a, 0.5f);
  empty.PutSolidToVar(r, g, b, a, 0.5f);
  EXPECT_EQ(r + g + b, 24);
  EXPECT_EQ(a, 0.125f);
}

TEST(Gradient, KeysSortStablyByPositionAndDeletingKeepsTwo) {
  const auto gradient = CreateWhiteToBlackGradient();
  // The new key takes the blended colour at that place. The returned pointer is the one stored in
  // the list, so changing it changes the gradient.
  const auto middle = gradient->SplitIn(0.5f);
  ASSERT_EQ(gradient->rgb.size(), 3u);
  EXPECT_EQ(gradient->rgb[1], middle);
  ExpectColour(*middle, {127, 127, 127, 1});
  EXPECT_EQ(middle->position, 0.5f);

  // Positions closer than 1/1000 count as equal: the newcomer goes after.
  const auto close = CreateRGB(1, 1, 1, 1, 0.5004f);
  gradient->PutIn(close);
  EXPECT_EQ(gradient->rgb[1], middle);
  EXPECT_EQ(gradient->rgb[2], close);

  gradient->DeleteRGB(CreateRGB(0, 0, 0, 1, 0));  // not one of its keys
  EXPECT_EQ(gradient->rgb.size(), 4u);
  gradient->DeleteRGB(close);
  gradient->DeleteRGB(middle);
  ASSERT_EQ(gradient->rgb.size(), 2u);
  // This is a genuine key, but with two left the request is ignored, so a segment to blend always
  // remains.
  gradient->DeleteRGB(gradient->rgb[0]);
  EXPECT_EQ(gradient->rgb.size(), 2u);
}

TEST(Gradient, TextFormAndLineFileRoundTrip) {
  const auto preset = CreateFadingSpectrumGradient();
  const auto back = GradientFromString(preset->ToString());
  ASSERT_EQ(back->rgb.size(), preset->rgb.size());
  for (std::size_t i = 0; i < back->rgb.size(); ++i) {
    // Loaded keys are new objects, so their text forms are compared and not the pointers.
    EXPECT_EQ(back->rgb[i]->ToString(), preset->rgb[i]->ToString());
  }
  EXPECT_EQ(TGradient().ToString(), String(""));

  TempFolder folder;
  // The blank line between the two gradients must not yield an empty one, and the carriage returns
  // must not spoil the last number of a line.
  folder.Write("lines.txt", CreateRedToBlueGradient()->ToString().ToUtf8() + "\r\n\r\n" +
                                CreateFadeOutGradient()->ToString().ToUtf8() + "\r\n");
  const auto lines = LoadGradientLines(folder.Path("lines.txt"));
  ASSERT_EQ(lines.size(), 2u);
  ExpectColour(*lines[1]->GetRGB(0.25f), {191, 191, 191, 0.75f});

  SaveGradientLines(lines, folder.Path("again.txt"));
  const auto again = LoadGradientLines(folder.Path("again.txt"));
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0]->ToString(), lines[0]->ToString());
}

TEST(Gradient, RandomMixPlacesKeysWhereTheyWereSampled) {
  // The random source is global. It is replaced for one call and reset straight after it, before
  // any check can end the test early.
  SetRandomSource(std::make_unique<TScriptedRandom>(std::vector<double>{0, 0.5, 0.999}));
  const auto mix = RandomMixGradients(*CreateWhiteToBlackGradient(), *CreateRedToBlueGradient());
  SetRandomSource(nullptr);
  ASSERT_EQ(mix->rgb.size(), 4u);
  float last = -1;
  for (const auto& key : mix->rgb) {
    // Sampling searches between neighbouring keys, so the mix has to come out in ascending order;
    // -1 lies below every valid position.
    EXPECT_GE(key->position, last);
    last = key->position;
  }
  EXPECT_EQ(mix->rgb[0]->position, 0);
  EXPECT_EQ(mix->rgb[3]->position, 1);
  // The first sample blends white toward red by the first random fraction, 0.
  ExpectColour(*mix->rgb[0], {255, 255, 255, 1});
  // So the mix is no flat colour: it varies along its keys.
  EXPECT_NE(mix->GetRGB(0)->ToString(), mix->GetRGB(0.999f)->ToString());
}

TEST(BoxedNumbers, SortLargestFirstAndConvert) {
  const auto positions = MergeGradientPositions(
      *CreateGradient({CreateRGB(0, 0, 0, 1, 0.2f)}),
      *CreateGradient({CreateRGB(0, 0, 0, 1, 0.9f), CreateRGB(0, 0, 0, 1, 0.5f)}));
  // Boxed floats sort descending, the reverse of the order of keys inside a gradient.
  EXPECT_EQ(positions, (std::vector<float>{0.9f, 0.5f, 0.2f}));
  // The two differ by about 0.000004, which the comparison treats as equal.
  EXPECT_EQ(FloatObjSortFunction(*CreateFloatObj(0.300001f), *CreateFloatObj(0.300005f)), 0);

  // Conversion cuts toward zero: -2.7 gives -2 and not -3.
  EXPECT_EQ(CreateFloatObj(-2.7f)->ToInt(), -2);
  EXPECT_EQ(CreateFloatObj(-2.7f)->ToIntObj()->v, -2);
  EXPECT_EQ(CreateIntObj(7)->ToFloatOjb()->v, 7.0f);
  EXPECT_EQ(CreateIntObj(-12)->ToString(), String("-12"));
  EXPECT_EQ(CreateFloatObj(1)->ToString(), String("1.00000000"));
}
