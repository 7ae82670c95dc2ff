#pragma once

#include <memory>
#include <vector>

#include "framework/values/rgb.h"

/// A colour gradient: colour keys placed by their position on a progress axis, blended
/// linearly between the two around a progress. A progress outside every segment gives the
/// last key. The gradient holds the key objects it is given, so a later change to one of them
/// changes the gradient; a gradient without keys leaves every target as it was.
class TGradient : public TObject {
 public:
  std::vector<TRGBPtr> rgb;
  float Position = 0;

  /// The scratch colour of `PutToVar`, made at start-up.
  static TRGBPtr CounterRGB;
  /// The segment found by the last lookup of any gradient, and the fraction along it.
  static TRGBPtr OpRGB1;
  static TRGBPtr OpRGB2;
  static float Per;

  String ToString() const override;
  int Free();
  std::shared_ptr<TGradient> Copy() const;
  TRGBPtr GetRGB(float t) const;
  int PutToVar(int& r, int& g, int& b, float& a, float t) const;
  /// The colour of the segment's first key, unblended.
  int PutSolidToVar(int& r, int& g, int& b, float& a, float t) const;
  /// Evaluates into the target; its position is written only by a one-key gradient.
  int PutRGB(TRGB& target, float t) const;
  /// Removes that very key object, unless the gradient has exactly two keys.
  int DeleteRGB(const TRGBPtr& key);
  int PutIn(const TRGBPtr& key);
  TRGBPtr SplitIn(float t);
  int Sort();
  static int GradientSortFunction(const TRGB& a, const TRGB& b);
  int FindTwo(float t) const;
  int FromString(const String& text);
};

using TGradientPtr = std::shared_ptr<TGradient>;

/// A gradient that adopts the keys as they are: no copy, no sort.
TGradientPtr CreateGradient(std::vector<TRGBPtr> keys);
TGradientPtr CreateFadeOutGradient();
TGradientPtr CreateWhiteToBlackGradient();
TGradientPtr CreateRedToBlueGradient();
TGradientPtr CreateFadingSpectrumGradient();
TGradientPtr CreateFourColourGradient();
TGradientPtr CreateColourStepsGradient();
/// Has no key at 0: below 0.15 it gives its last key, the same red as its first.
TGradientPtr CreateSpectrumLoopGradient();

/// The key positions of both gradients, duplicates kept, from largest to smallest.
std::vector<float> MergeGradientPositions(const TGradient& g1, const TGradient& g2);
/// At each merged position, a random blend of the two gradients' colours there. The keys
/// stand at those positions in ascending order, so the result is an ordinary gradient.
TGradientPtr RandomMixGradients(const TGradient& g1, const TGradient& g2);
String GradientToString(const TGradient& gradient);
TGradientPtr GradientFromString(const String& text);
/// One gradient's text form per line, each line ended by a line feed.
int SaveGradientLines(const std::vector<TGradientPtr>& gradients, const String& path);
/// The gradients of the file's lines; blank lines are skipped.
std::vector<TGradientPtr> LoadGradientLines(const String& path);
void GradientToRGB(TRGB& target, const TGradient& gradient, float t);
TRGBPtr CreateGradientRGB(const TGradient& gradient, float t);
