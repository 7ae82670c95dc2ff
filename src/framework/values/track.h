#pragma once

#include <memory>
#include <vector>

#include "framework/values/dim.h"

/// A motion path through time: keys placed by their position on a progress axis, between
/// which a point (and, on straight segments, a size) moves on a straight line or on a
/// quadratic or cubic curve that the earlier key chooses. A progress outside every segment
/// gives the last key. The track holds the key objects it is given, not copies.
class TTrack : public TObject {
 public:
  std::vector<TDimPtr> dim;

  /// The segment found by the last lookup of any track, and the fraction along it.
  static TDimPtr OpDIM1;
  static TDimPtr OpDIM2;
  static float Per;

  String ToString() const override;
  int Free();
  /// Straight copies of the keys: a copy keeps no control points.
  std::shared_ptr<TTrack> Copy() const;
  TDimPtr GetDim(float t) const;
  /// Evaluates into the target; without keys the target stays as it was.
  int PutDim(TDim& target, float t) const;
  int PutIn(const TDimPtr& key);
  TDimPtr SplitIn(float t);
  /// Removes the key at the index; a bad index removes nothing.
  int RemoveDim(int index);
  int Sort();
  static int TrackSortFunction(const TDim& a, const TDim& b);
  /// Without keys nothing is found and the last lookup stays.
  int FindTwo(float t) const;
  int FromString(const String& text);
};

using TTrackPtr = std::shared_ptr<TTrack>;

/// A track that adopts the keys; of exactly two keys, a second at position 0 moves to 1.
TTrackPtr CreateTrack(std::vector<TDimPtr> keys);
TTrackPtr TrackFromString(const String& text);
int SaveTrack(const TTrack& track, const String& path);
TTrackPtr LoadTrack(const String& path);
int SaveTrackArray(const std::vector<TTrackPtr>& tracks, const String& path);
std::vector<TTrackPtr> LoadTrackArray(const String& path);
