#pragma once

#include <memory>

#include "framework/values/rgb.h"
#include "framework/values/tfr.h"
#include "platform/core/list.h"

/// The value moved toward the target by step × factor, or by step × the frame delta when the
/// factor is negative, never past the target. An unbounded step reaches the target at once,
/// whatever the delta; a factor of 0 leaves the value.
float MoveTowards(float value, float target, float step, float factor);
/// The step per frame at which a progress from 0 to 1 takes `duration` milliseconds.
float StepPerFrame(int duration, float fps);
/// Advances a value toward a target over a duration in milliseconds: `MoveTowards` with the
/// step of that duration at 60 frames a second, scaled by the frame delta.
float AdvanceOver(float value, float target, int duration);
void SetColorAlphaFromRGB(const TRGB& colour);
void SetScaleRotationFromTFR(const TTFR& key);

/// A new list of the items that are not the null object, in order.
template <typename T>
std::unique_ptr<TList<T>> CopyToList(const TList<T>& list) {
  auto copy = std::make_unique<TList<T>>();
  for (const auto& item : list) {
    if (item) copy->AddLast(item);
  }
  return copy;
}
