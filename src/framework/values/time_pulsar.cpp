/*
 * Swings by a duration instead of `speed`; AdvanceOver stops exactly on the end, which the
 * equality test in TurnAtEnd needs.
 */
#include "framework/values/time_pulsar.h"

#include "framework/values/timing.h"
#include "platform/core/random.h"

float TTimePulsar::Update() {
  p = AdvanceOver(p, dp, Time);
  TurnAtEnd();
  return p;
}

std::shared_ptr<TTimePulsar> CreateTimePulsar(int time) {
  auto pulsar = std::make_shared<TTimePulsar>();
  pulsar->Time = time;
  pulsar->p = static_cast<float>(Rand(0, 1));
  pulsar->dp = pulsar->p == 0 ? 1.0f : 0.0f;
  return pulsar;
}
