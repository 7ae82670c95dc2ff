#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/// A stable bottom-up merge sort of an array by a test of two elements. Only when
/// `movesAhead(earlier, later)` says so does an element move ahead of one that stood before
/// it; all others keep their order. The game's comparisons of keys and records round their
/// difference, so they are no strict weak order, which a library sort would need.
template <typename T, typename MovesAhead>
void StableMergeSort(std::vector<T>& items, MovesAhead movesAhead) {
  std::vector<T> scratch(items.size());
  for (std::size_t width = 1; width < items.size(); width *= 2) {
    for (std::size_t lo = 0; lo < items.size(); lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, items.size());
      const std::size_t hi = std::min(lo + 2 * width, items.size());
      std::size_t a = lo;
      std::size_t b = mid;
      std::size_t out = lo;
      while (a < mid && b < hi) {
        scratch[out++] = movesAhead(items[a], items[b]) ? items[b++] : items[a++];
      }
      while (a < mid) scratch[out++] = items[a++];
      while (b < hi) scratch[out++] = items[b++];
    }
    std::swap(items, scratch);
  }
}
