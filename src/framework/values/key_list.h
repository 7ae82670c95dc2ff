#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/string.h"

/// Where a position falls in a key list that is sorted by position: between key `first` and
/// the next key `second`, at `per` (0 to 1) of the way. The shared helpers of the gradient,
/// the scale-and-rotation transform and the motion track, whose keys differ only in what
/// they carry.
template <typename Key>
struct TKeySpan {
  std::shared_ptr<Key> first;
  std::shared_ptr<Key> second;
  float per = 1;
};

/// The span of a non-empty key list that holds `t`: the first pair of neighbours with
/// first.position <= t < second.position. A `t` before the first key, at or past the last,
/// or in no pair (keys out of order) gives the last key twice and `per` 1, so that a value
/// past the end holds the last key's value.
template <typename Key>
TKeySpan<Key> FindKeySpan(const std::vector<std::shared_ptr<Key>>& keys, float t,
                          float Key::*position) {
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const float from = (*keys[i]).*position;
    const float to = (*keys[i + 1]).*position;
    if (from <= t && t < to) return {keys[i], keys[i + 1], (t - from) / (to - from)};
  }
  return {keys.back(), keys.back(), 1};
}

/// Each key's text, in order, with `separator` between two keys.
template <typename Key>
String JoinKeys(const std::vector<std::shared_ptr<Key>>& keys, const String& separator) {
  String out;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) out += separator;
    out += keys[i]->ToString();
  }
  return out;
}

/// A copy of each key, in order, so that the copied list shares no key with the original.
template <typename Key>
std::vector<std::shared_ptr<Key>> CopyKeys(const std::vector<std::shared_ptr<Key>>& keys) {
  std::vector<std::shared_ptr<Key>> copies;
  copies.reserve(keys.size());
  for (const auto& key : keys) copies.push_back(key->Copy());
  return copies;
}
