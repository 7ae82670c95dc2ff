/*
 * Evaluates, edits and stores curves of scale and rotation keys, and maps keys to chart
 * coordinates. PutTfr finds the segment with FindTwo and blends its two keys; GetTfr, PutToVar and
 * SplitIn build on it. The segment, the fraction and the scratch key are static and shared by all
 * transforms, so a result has to be read before the next lookup. Adding or removing a key sorts
 * the list, but creating a transform or reading one from text does not.
 */
#include "framework/values/transform.h"

#include <algorithm>
#include <cmath>

#include "framework/text/string_helpers.h"
#include "framework/values/blend.h"
#include "framework/values/key_list.h"
#include "platform/core/math.h"
#include "platform/core/stable_sort.h"

TTFRPtr TTransform::CounterTFR;
TTFRPtr TTransform::OpTFR1;
TTFRPtr TTransform::OpTFR2;
float TTransform::Per = 0;

String TTransform::ToString() const {
  return JoinKeys(tfr, "#");
}

int TTransform::Free() {
  tfr = {};
  return 0;
}

TTransformPtr TTransform::Copy() const {
  auto copy = std::make_shared<TTransform>();
  copy->tfr = CopyKeys(tfr);
  return copy;
}

TTFRPtr TTransform::GetTfr(float t) const {
  auto out = std::make_shared<TTFR>();
  PutTfr(*out, t);
  return out;
}

int TTransform::PutTfr(TTFR& target, float t) const {
  if (tfr.empty()) return 0;
  if (tfr.size() == 1) {
    target.SetDataFromOtherTFR(*tfr[0]);
    return 0;
  }
  FindTwo(t);
  LerpTFR(target, *OpTFR1, *OpTFR2, Per);
  return 0;
}

int TTransform::PutToVar(float& sx, float& sy, float& rotation, float t) const {
  if (tfr.empty()) return 0;
  // Made on first use and then kept, which spares later calls an allocation.
  if (!CounterTFR) CounterTFR = std::make_shared<TTFR>();
  PutTfr(*CounterTFR, t);
  sx = CounterTFR->sx;
  sy = CounterTFR->sy;
  rotation = CounterTFR->Rotation;
  return 0;
}

int TTransform::PutSolidToVar(float& sx, float& sy, float& rotation, float t) const {
  if (tfr.empty()) return 0;
  FindTwo(t);
  // `Per` is ignored, so the values hold through the segment and jump at the next key.
  sx = OpTFR1->sx;
  sy = OpTFR1->sy;
  rotation = OpTFR1->Rotation;
  return 0;
}

int TTransform::PutIn(const TTFRPtr& key) {
  std::vector<TTFRPtr> keys = tfr;
  keys.push_back(key);
  tfr = std::move(keys);
  return Sort();
}

TTFRPtr TTransform::SplitIn(float t) {
  TTFRPtr key = GetTfr(t);
  // PutTfr does not set the position to t, and PutIn sorts by it, so it is set before the key goes
  // in.
  key->Position = t;
  PutIn(key);
  return key;
}

int TTransform::AddTFR(const TTFRPtr& key) {
  return PutIn(key);
}

int TTransform::RemoveTFR(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= tfr.size()) return 0;
  std::vector<TTFRPtr> keys = tfr;
  keys.erase(keys.begin() + index);
  tfr = std::move(keys);
  // The sort also puts in order any keys whose position was changed since the last one.
  return Sort();
}

int TTransform::FindTwo(float t) const {
  if (tfr.empty()) return 0;
  const auto span = FindKeySpan(tfr, t, &TTFR::Position);
  OpTFR1 = span.first;
  OpTFR2 = span.second;
  Per = span.per;
  return 0;
}

int TTransform::FromString(const String& text) {
  std::vector<TTFRPtr> keys;
  for (const auto& piece : SplitTextToArray(text, "#")) keys.push_back(TFRFromString(piece));
  tfr = std::move(keys);
  return 0;
}

int TTransform::TFRSortFunction(const TTFR& a, const TTFR& b) {
  // The same scaled difference as for tracks: positions 1 and 0.25 give 250 - 1000 = -750, which
  // moves the second key ahead.
  return Int(b.Position * 1000 - a.Position * 1000);
}

int TTransform::Sort() {
  // A new array, so that an array the transform adopted keeps its own order.
  std::vector<TTFRPtr> keys = tfr;
  StableMergeSort(keys, [](const TTFRPtr& earlier, const TTFRPtr& later) {
    return TFRSortFunction(*earlier, *later) < 0;
  });
  tfr = std::move(keys);
  return 0;
}

float TTransform::CountValue(float value, float h) {
  // The bounds are half the rectangle either way, so a rectangle given with a negative height
  // (drawn upward) still has its lower bound below its upper one.
  const float half = std::abs(h) * 0.5f;
  // With h 100, a value of 1 gives 25, while 3 would give 75 and is held at 50.
  return std::clamp(value * h / 4, -half, half);
}

float TTransform::CountTrackX(int x, float keyPosition, float w) {
  return static_cast<float>(x) + keyPosition * w;
}

float TTransform::CountTrackY(int y, float value, float h) {
  // Subtracted so that positive values lie above the middle line: with y 10 and h 100, a value of
  // 0 gives 60 and a value of 1 gives 35.
  return static_cast<float>(y) + h * 0.5f - CountValue(value, h);
}

TTransformPtr CreateTransform(std::vector<TTFRPtr> keys) {
  auto transform = std::make_shared<TTransform>();
  if (keys.size() == 2 && keys[1]->Position == 0) keys[1]->Position = 1;
  transform->tfr = std::move(keys);
  return transform;
}

TTransformPtr CreateDefaultTransform() {
  // Two equal keys at 0 and 1, so that a segment exists from the start.
  return CreateTransform({CreateTFR(1, 1, 0, 0), CreateTFR(1, 1, 0, 1)});
}

String TransformToString(const TTransform& transform) {
  return transform.ToString();
}

TTransformPtr TransformFromString(const String& text) {
  std::vector<TTFRPtr> keys;
  for (const auto& piece : SplitTextToArray(text, "#")) keys.push_back(TFRFromString(piece));
  // Goes through CreateTransform, so a second of two keys at position 0 moves to 1, which the
  // method FromString does not do.
  return CreateTransform(std::move(keys));
}
