/*
 * Bounds numbers read from files: by default -3.7 counts as 0, 250000 as 100000.
 */
#include "match3/support/m3_numbers.h"

#include "platform/core/math.h"

int M3Int(float value) {
  return Int(value);
}

int M3Count(float value, int cap) {
  const int count = M3Int(value);
  if (count < 0) return 0;
  return count > cap ? cap : count;
}
