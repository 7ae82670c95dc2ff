#pragma once

#include <memory>
#include <vector>

#include "framework/values/tfr.h"

/// Scale and rotation through time: keys placed by their position on a progress axis,
/// blended between the two around a progress with the easing of the earlier one. A progress
/// outside every segment gives the last key. The transform holds the key objects it is given.
class TTransform : public TObject {
 public:
  std::vector<TTFRPtr> tfr;
  float position = 0;

  /// The scratch key of `PutToVar`, made at start-up.
  static TTFRPtr CounterTFR;
  /// The segment found by the last lookup of any transform, and the fraction along it.
  static TTFRPtr OpTFR1;
  static TTFRPtr OpTFR2;
  static float Per;

  String ToString() const override;
  int Free();
  /// Linear copies of the keys: a copy keeps no easing.
  std::shared_ptr<TTransform> Copy() const;
  TTFRPtr GetTfr(float t) const;
  /// Without keys the variables stay as they were.
  int PutToVar(float& sx, float& sy, float& rotation, float t) const;
  /// The values of the segment's first key, unblended.
  int PutSolidToVar(float& sx, float& sy, float& rotation, float t) const;
  /// Evaluates into the target; without keys the target stays as it was.
  int PutTfr(TTFR& target, float t) const;
  int PutIn(const TTFRPtr& key);
  TTFRPtr SplitIn(float t);
  int AddTFR(const TTFRPtr& key);
  /// Removes the key at the index and sorts; a bad index removes nothing.
  int RemoveTFR(int index);
  int FindTwo(float t) const;
  int FromString(const String& text);
  int Sort();
  static int TFRSortFunction(const TTFR& a, const TTFR& b);
  /// The scale keys as steps (`DrawSolid`) or polylines (`Draw`) in a rectangle: red for x,
  /// green for y, over a grey zero line.
  int DrawSolid(float x, float y, float w, float h) const;
  int Draw(float x, float y, float w, float h) const;
  static float CountTrackX(int x, float keyPosition, float w);
  static float CountTrackY(int y, float value, float h);
  /// The value's offset from the middle line: a quarter of the height per unit, within the
  /// rectangle.
  static float CountValue(float value, float h);
};

using TTransformPtr = std::shared_ptr<TTransform>;

/// A transform that adopts the keys; of exactly two keys, a second at position 0 moves to 1.
TTransformPtr CreateTransform(std::vector<TTFRPtr> keys);
TTransformPtr CreateDefaultTransform();
String TransformToString(const TTransform& transform);
TTransformPtr TransformFromString(const String& text);
