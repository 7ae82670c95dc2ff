/*
 * Evaluates, edits and stores motion paths made of keys. GetDim and PutDim look up the segment
 * around a progress with FindTwo and blend its two keys by the kind of the earlier one. FindTwo
 * leaves its result in static members shared by all tracks, so it has to be used before the next
 * lookup. PutIn sorts after adding a key, while FromString and CreateTrack take the keys in the
 * order given.
 */
#include "framework/values/track.h"

#include "framework/formats/block_file.h"
#include "framework/text/string_helpers.h"
#include "framework/values/blend.h"
#include "framework/values/key_list.h"
#include "platform/core/math.h"
#include "platform/core/stable_sort.h"
#include "platform/system/files.h"

TDimPtr TTrack::OpDIM1;
TDimPtr TTrack::OpDIM2;
float TTrack::Per = 0;

String TTrack::ToString() const {
  return JoinKeys(dim, "|");
}

int TTrack::Free() {
  dim = {};
  return 0;
}

TTrackPtr TTrack::Copy() const {
  auto copy = std::make_shared<TTrack>();
  copy->dim = CopyKeys(dim);
  return copy;
}

TDimPtr TTrack::GetDim(float t) const {
  auto out = std::make_shared<TDim>();
  PutDim(*out, t);
  return out;
}

int TTrack::PutDim(TDim& target, float t) const {
  if (dim.empty()) return 0;
  // A single key has no segment: it is copied for whatever t, and the shared lookup result stays
  // untouched.
  if (dim.size() == 1) {
    target.SetDataFromOtherDim(*dim[0]);
    return 0;
  }
  target.position = t;
  // The blend below reads `Per`, so no other lookup may come between.
  FindTwo(t);
  const TDim& a = *OpDIM1;
  const TDim& b = *OpDIM2;
  switch (a.isBezier) {
    case 0:
      LerpDim(target, a, b, Per);
      break;
    case 1:
      QuadraticBezierDim(target, a, b, a.x1, a.y1, Per);
      break;
    case 2:
      CubicBezierDim(target, a, b, a.x1, a.y1, a.x2, a.y2, Per);
      break;
    default:
      break;
  }
  return 0;
}

int TTrack::PutIn(const TDimPtr& key) {
  std::vector<TDimPtr> keys = dim;
  // Appended last, the new key stays behind a key of equal position, because the sort is stable.
  keys.push_back(key);
  dim = std::move(keys);
  return Sort();
}

TDimPtr TTrack::SplitIn(float t) {
  TDimPtr key = GetDim(t);
  PutIn(key);
  // The caller gets the very key the track holds, so a change to it changes the path.
  return key;
}

int TTrack::RemoveDim(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= dim.size()) return 0;
  std::vector<TDimPtr> keys = dim;
  keys.erase(keys.begin() + index);
  dim = std::move(keys);
  return 0;
}

int TTrack::TrackSortFunction(const TDim& a, const TDim& b) {
  // Keys at 0.5 and 0.2 give 200 - 500 = -300, so the second moves ahead; 0.5 and 0.4998 differ by
  // less than one unit and keep their order.
  return Int(b.position * 1000 - a.position * 1000);
}

int TTrack::Sort() {
  // The comparison is later minus earlier, yet positions ascend: a key moves ahead only of an
  // earlier key at least a thousandth further on.
  StableMergeSort(dim, [](const TDimPtr& earlier, const TDimPtr& later) {
    return TrackSortFunction(*earlier, *later) < 0;
  });
  return 0;
}

int TTrack::FindTwo(float t) const {
  if (dim.empty()) return 0;
  const auto span = FindKeySpan(dim, t, &TDim::position);
  OpDIM1 = span.first;
  OpDIM2 = span.second;
  Per = span.per;
  return 0;
}

int TTrack::FromString(const String& text) {
  std::vector<TDimPtr> keys;
  for (const auto& piece : SplitTextToArray(text, "|")) keys.push_back(DimFromString(piece));
  dim = std::move(keys);
  return 0;
}

TTrackPtr CreateTrack(std::vector<TDimPtr> keys) {
  auto track = std::make_shared<TTrack>();
  // Written into the key object itself, so others holding that key see the new position too.
  if (keys.size() == 2 && keys[1]->position == 0) keys[1]->position = 1;
  track->dim = std::move(keys);
  return track;
}

TTrackPtr TrackFromString(const String& text) {
  auto track = std::make_shared<TTrack>();
  track->FromString(text);
  return track;
}

int SaveTrack(const TTrack& track, const String& path) {
  SaveString(track.ToString(), path);
  return 0;
}

TTrackPtr LoadTrack(const String& path) {
  // Trimmed so that white space around the text, such as a closing line break, does not reach the
  // keys.
  return TrackFromString(LoadString(path).Trim());
}

int SaveTrackArray(const std::vector<TTrackPtr>& tracks, const String& path) {
  const auto root = CreateBlockFile(path, nullptr);
  for (const auto& track : tracks) {
    // One entry per track with its whole text as value 0, which is what LoadTrackArray reads back.
    CreateNewStringEntry(root, "Track")->AddEntry(track->ToString(), 0, 0);
  }
  SaveBlockFile(root);
  return 0;
}

std::vector<TTrackPtr> LoadTrackArray(const String& path) {
  std::vector<TTrackPtr> tracks;
  const auto root = LoadBlockFile(path);
  const auto entries = GetBlockFileEntrysList(root, "");
  for (const auto& entry : *entries) {
    tracks.push_back(TrackFromString(entry->GetString(0)));
  }
  return tracks;
}
