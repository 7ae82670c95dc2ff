/*
 * Moves a value by StepTowards and, on the step that lands on its target, turns the target to the
 * other end.
 */
#include "framework/values/pulsar.h"

#include "framework/core/frame_delta.h"
#include "platform/core/random.h"

void TPulsar::TurnAtEnd() {
  if (p == dp) dp = dp == 0 ? 1.0f : 0.0f;
}

float TPulsar::Update() {
  return UpdateBy(delta);
}

float TPulsar::UpdateBy(float frames) {
  StepTowards(p, dp, speed, speed, frames);
  TurnAtEnd();
  return p;
}

std::shared_ptr<TPulsar> CreatePulsar(float speed, int start) {
  auto pulsar = std::make_shared<TPulsar>();
  pulsar->speed = speed;
  pulsar->p = start == -1 ? static_cast<float>(Rand(0, 1)) : static_cast<float>(start);
  // Heads away from the starting end: a start of 1 gets target 0.
  pulsar->dp = pulsar->p == 0 ? 1.0f : 0.0f;
  return pulsar;
}
