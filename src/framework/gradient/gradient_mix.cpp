
/*
 * Combines gradients and turns them into text and back. RandomMixGradients samples both sources at
 * every position found by MergeGradientPositions and blends each pair of samples by a random
 * fraction. The line functions store one gradient per line, using the same "#"-separated key text
 * as TGradient. The last two evaluate a gradient into a given colour or a new one.
 */
#include "framework/gradient/boxed_number.h"
#include "framework/gradient/gradient.h"
#include "framework/text/string_helpers.h"
#include "framework/values/blend.h"
#include "platform/core/list.h"
#include "platform/core/random.h"
#include "platform/system/files.h"

std::vector<float> MergeGradientPositions(const TGradient& g1, const TGradient& g2) {
  // Boxed because the list sorts objects. Keys at 0 and 1 merged with keys at 0, 0.5 and 1 give 1,
  // 1, 0.5, 0, 0.
  TList<TFloatObj> boxes;
  for (const auto& key : g1.rgb) boxes.AddLast(CreateFloatObj(key->position));
  for (const auto& key : g2.rgb) boxes.AddLast(CreateFloatObj(key->position));
  boxes.Sort(FloatObjSortFunction);
  std::vector<float> positions;
  for (const auto& box : boxes) positions.push_back(box->v);
  return positions;
}

TGradientPtr RandomMixGradients(const TGradient& g1, const TGradient& g2) {
  const std::vector<float> positions = MergeGradientPositions(g1, g2);
  // Declared outside the loop and reused. A source without keys does not write its colour, which
  // then keeps its starting values for every sample.
  TRGB c1;
  TRGB c2;
  std::vector<TRGBPtr> keys;
  // The merged positions come largest first; the keys are placed where they were sampled,
  // smallest first, so that the lookup finds their segments.
  // (Reverse iterators: the clang build's standard library has no ranges.)
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
    const float position = *at;
    g1.PutRGB(c1, position);
    g2.PutRGB(c2, position);
    // One fraction serves the whole colour, but each key draws its own. Two keys at the same
    // position can therefore differ, which makes a sudden colour change there.
    const float f = Rnd();
    TRGBPtr key = CreateLerpRGB(c1, c2, f);
    // The key must stand where it was sampled; the sources' own keys are not touched.
    key->position = position;
    keys.push_back(std::move(key));
  }
  return CreateGradient(std::move(keys));
}

String GradientToString(const TGradient& gradient) {
  return gradient.ToString();
}

TGradientPtr GradientFromString(const String& text) {
  std::vector<TRGBPtr> keys;
  // Parses as TGradient::FromString does, so here too the keys keep the order of the text.
  for (const auto& piece : SplitTextToArray(text, "#")) keys.push_back(RGBFromString(piece));
  return CreateGradient(std::move(keys));
}

int SaveGradientLines(const std::vector<TGradientPtr>& gradients, const String& path) {
  String text;
  for (const auto& gradient : gradients) text += gradient->ToString() + "\n";
  SaveText(text, path);
  return 0;
}

std::vector<TGradientPtr> LoadGradientLines(const String& path) {
  std::vector<TGradientPtr> gradients;
  for (const auto& line : SplitTextToArray(LoadText(path), "\n")) {
    const String trimmed = line.Trim();
    // Skipped lines leave no gap, so an index in the result can be lower than the line's index in
    // the file.
    if (!trimmed.IsEmpty()) gradients.push_back(GradientFromString(trimmed));
  }
  return gradients;
}

void GradientToRGB(TRGB& target, const TGradient& gradient, float t) {
  gradient.PutRGB(target, t);
}

TRGBPtr CreateGradientRGB(const TGradient& gradient, float t) {
  // For a gradient without keys this colour is returned with its default values.
  auto out = std::make_shared<TRGB>();
  GradientToRGB(*out, gradient, t);
  return out;
}
