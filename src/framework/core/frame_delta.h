#pragma once

/// The frame delta: 1.0 for one frame at 60 frames a second, more when a frame took longer.
/// The frame timing sets it once per frame before the screens update; per-frame speeds are
/// multiplied by it.
extern float delta;

/// Moves the value towards the target by `up` per frame while it lies below and `down` per
/// frame while it lies above, times `frames` (a frame delta), stopping on the target rather
/// than passing it.
inline void StepTowards(float& value, float target, float up, float down, float frames) {
  if (value < target) {
    value += up * frames;
    if (value > target) value = target;
  }
  if (value > target) {
    value -= down * frames;
    if (value < target) value = target;
  }
}

/// Moves the value towards the target by the per-frame speed times `delta`, stopping on the
/// target rather than passing it.
inline void StepTowards(float& value, float target, float speed) {
  StepTowards(value, target, speed, speed, delta);
}
