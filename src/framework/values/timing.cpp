#include "framework/values/timing.h"

#include <cmath>

#include "framework/core/frame_delta.h"

float MoveTowards(float value, float target, float step, float factor) {
  if (factor == 0) return value;
  // A duration of 0 gives an unbounded step; times a delta of 0 (right after the delta was
  // restarted) it would turn the value into NaN for good.
  if (std::isinf(step)) return target;
  const float amount = factor >= 0 ? step * factor : step * delta;
  if (value < target) {
    value += amount;
    if (value > target) value = target;
  }
  if (value > target) {
    value -= amount;
    if (value < target) value = target;
  }
  return value;
}

float StepPerFrame(int duration, float fps) {
  return 1.0f / (fps * static_cast<float>(duration) / 1000.0f);
}

float AdvanceOver(float value, float target, int duration) {
  return MoveTowards(value, target, StepPerFrame(duration, 60), -1);
}
