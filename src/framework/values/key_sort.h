#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// A stable bottom-up merge sort of a key array by a comparison that returns negative, zero
/// or positive. The comparisons of keys round their difference, so they are no strict weak
/// order; this sort only ever moves an element ahead of an earlier one when `movesAhead` of
/// the two says so, and keeps the order of all others.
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
