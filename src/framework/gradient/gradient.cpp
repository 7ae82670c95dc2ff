/*
 * Evaluates and edits colour gradients. Evaluation goes through FindTwo, which leaves the segment
 * and the fraction in values shared by all gradients, and the caller blends or copies from them
 * straight away. Edits rebuild the key array and then sort it, while FromString and CreateGradient
 * keep the order they are given. The preset functions at the end build fixed key lists.
 */
#include "framework/gradient/gradient.h"

#include "framework/text/string_helpers.h"
#include "framework/values/blend.h"
#include "framework/values/key_list.h"
#include "platform/core/math.h"
#include "platform/core/stable_sort.h"

TRGBPtr TGradient::CounterRGB;
// Each lookup overwrites these three, so they must be read before another gradient is evaluated.
TRGBPtr TGradient::OpRGB1;
TRGBPtr TGradient::OpRGB2;
float TGradient::Per = 0;

String TGradient::ToString() const {
  return JoinKeys(rgb, "#");
}

int TGradient::Free() {
  rgb = {};
  return 0;
}

// The copy's Position starts at 0, whatever this gradient's is.
TGradientPtr TGradient::Copy() const {
  auto copy = std::make_shared<TGradient>();
  copy->rgb = CopyKeys(rgb);
  return copy;
}

// Without keys the result is a newly made colour with its default values.
TRGBPtr TGradient::GetRGB(float t) const {
  auto out = std::make_shared<TRGB>();
  PutRGB(*out, t);
  return out;
}

int TGradient::PutRGB(TRGB& target, float t) const {
  if (rgb.empty()) return 0;
  // A single key has no neighbour to blend with, so its data is taken whole, position included.
  if (rgb.size() == 1) {
    target.SetDataFromOtherRGB(*rgb[0]);
    return 0;
  }
  FindTwo(t);
  // For keys at 0 and 1 with a going from 1 to 0, t = 0.25 gives Per 0.25 and a = 0.75.
  LerpRGB(target, *OpRGB1, *OpRGB2, Per);
  return 0;
}

int TGradient::PutToVar(int& r, int& g, int& b, float& a, float t) const {
  // Checked before the scratch colour is used; otherwise an empty gradient would hand out the
  // colour left there by an earlier call.
  if (rgb.empty()) return 0;
  if (!CounterRGB) CounterRGB = std::make_shared<TRGB>();
  PutRGB(*CounterRGB, t);
  r = CounterRGB->r;
  g = CounterRGB->g;
  b = CounterRGB->b;
  a = CounterRGB->a;
  return 0;
}

// Gives hard steps instead of a blend: a red key at 0 and a blue one at 1 still give red at 0.9.
int TGradient::PutSolidToVar(int& r, int& g, int& b, float& a, float t) const {
  if (rgb.empty()) return 0;
  FindTwo(t);
  r = OpRGB1->r;
  g = OpRGB1->g;
  b = OpRGB1->b;
  a = OpRGB1->a;
  return 0;
}

int TGradient::DeleteRGB(const TRGBPtr& key) {
  if (rgb.size() == 2) return 0;
  std::vector<TRGBPtr> keys = rgb;
  for (auto it = keys.begin(); it != keys.end(); ++it) {
    // Compares pointers, so an equal colour in another object does not match. The loop stops at
    // the first hit; a key that is not found leaves the set of keys unchanged.
    if (*it == key) {
      keys.erase(it);
      break;
    }
  }
  rgb = std::move(keys);
  return Sort();
}

// The key's position must be set before the call, because the sort runs here. After a later change
// of position, call Sort again.
int TGradient::PutIn(const TRGBPtr& key) {
  std::vector<TRGBPtr> keys = rgb;
  keys.push_back(key);
  rgb = std::move(keys);
  return Sort();
}

TRGBPtr TGradient::SplitIn(float t) {
  TRGBPtr key = GetRGB(t);
  // A blended colour carries no position of its own, so it is set before PutIn sorts by it. The
  // returned key is the gradient's own object, and changing it changes the gradient.
  key->position = t;
  PutIn(key);
  return key;
}

int TGradient::GradientSortFunction(const TRGB& a, const TRGB& b) {
  // Positions are compared in steps of 1/1000: 0.5 and 0.5004 differ by 0.4 after scaling, which
  // truncates to 0, a tie.
  return Int(b.position * 1000 - a.position * 1000);
}

int TGradient::Sort() {
  // A new array, so that an array the gradient adopted keeps its own order.
  std::vector<TRGBPtr> keys = rgb;
  StableMergeSort(keys, [](const TRGBPtr& earlier, const TRGBPtr& later) {
    // True when the later key's position is smaller by at least about 0.001. Ties answer false,
    // and the stable sort keeps their order.
    return GradientSortFunction(*earlier, *later) < 0;
  });
  rgb = std::move(keys);
  return 0;
}

int TGradient::FindTwo(float t) const {
  // Leaves the shared segment of an earlier lookup in place, so callers check for an empty
  // gradient before they read it.
  if (rgb.empty()) return 0;
  const auto span = FindKeySpan(rgb, t, &TRGB::position);
  OpRGB1 = span.first;
  OpRGB2 = span.second;
  Per = span.per;
  return 0;
}

int TGradient::FromString(const String& text) {
  std::vector<TRGBPtr> keys;
  // Keys stay in text order with no sort, so the text should list them by ascending position for
  // the lookup.
  for (const auto& piece : SplitTextToArray(text, "#")) keys.push_back(RGBFromString(piece));
  rgb = std::move(keys);
  return 0;
}

TGradientPtr CreateGradient(std::vector<TRGBPtr> keys) {
  auto gradient = std::make_shared<TGradient>();
  gradient->rgb = std::move(keys);
  return gradient;
}

namespace {

// The field order is that of the braces below: {0, 255, 0, 0.9f, 0.3f} is green with a = 0.9 at
// position 0.3.
struct PresetKey {
  int r, g, b;
  float a, position;
};

TGradientPtr Preset(std::initializer_list<PresetKey> keys) {
  std::vector<TRGBPtr> rgb;
  for (const auto& key : keys) rgb.push_back(CreateRGB(key.r, key.g, key.b, key.a, key.position));
  return CreateGradient(std::move(rgb));
}

}  // namespace

TGradientPtr CreateFadeOutGradient() {
  // Both the colour and a fall to 0, so halfway along a is 0.5.
  return Preset({{255, 255, 255, 1, 0}, {0, 0, 0, 0, 1}});
}

TGradientPtr CreateWhiteToBlackGradient() {
  // Here a stays 1 and the colour alone changes.
  return Preset({{255, 255, 255, 1, 0}, {0, 0, 0, 1, 1}});
}

TGradientPtr CreateRedToBlueGradient() {
  return Preset({{255, 0, 0, 1, 0}, {0, 0, 255, 1, 1}});
}

TGradientPtr CreateFadingSpectrumGradient() {
  // Keys stand 0.15 apart except for the last gap, 0.9 to 1; a steps down from 1 to 0.4.
  return Preset({{255, 255, 255, 1, 0},
                 {255, 255, 0, 0.9f, 0.15f},
                 {0, 255, 0, 0.9f, 0.3f},
                 {255, 0, 0, 0.8f, 0.45f},
                 {255, 0, 255, 0.8f, 0.6f},
                 {0, 255, 255, 0.6f, 0.75f},
                 {0, 0, 255, 0.6f, 0.9f},
                 {0, 0, 0, 0.4f, 1}});
}

TGradientPtr CreateFourColourGradient() {
  return Preset({{255, 0, 0, 0.5f, 0},
                 {0, 255, 0, 0.25f, 0.33f},
                 {255, 255, 0, 0.75f, 0.66f},
                 {0, 0, 255, 1, 1}});
}

TGradientPtr CreateColourStepsGradient() {
  // Nine keys, 1/8 apart; black at both ends lets a repeated progress run on without a jump.
  return Preset({{0, 0, 0, 1, 0},
                 {255, 0, 0, 1, 0.125f},
                 {0, 255, 0, 1, 0.25f},
                 {0, 0, 255, 1, 0.375f},
                 {255, 0, 255, 1, 0.5f},
                 {0, 255, 255, 1, 0.625f},
                 {255, 255, 0, 1, 0.75f},
                 {255, 255, 255, 1, 0.875f},
                 {0, 0, 0, 1, 1}});
}

TGradientPtr CreateSpectrumLoopGradient() {
  // The last key also serves progress below 0.15, so changing its colour changes that stretch too.
  return Preset({{255, 0, 0, 1, 0.15f},
                 {0, 255, 0, 1, 0.3f},
                 {0, 0, 255, 1, 0.45f},
                 {255, 0, 255, 1, 0.6f},
                 {0, 255, 255, 1, 0.75f},
                 {255, 255, 0, 1, 0.9f},
                 {255, 0, 0, 1, 1}});
}
