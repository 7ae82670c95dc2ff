#include "framework/values/time_pulsar.h"

#include "framework/values/timing.h"
#include "platform/core/random.h"

namespace {

// The other end of the swing.
float OtherEnd(float end) {
  return end == 0 ? 1.0f : 0.0f;
}

}  // namespace

float TTimePulsar::Update() {
  p = AdvanceOver(p, dp, Time);
  if (p == dp) dp = OtherEnd(dp);
  return p;
}

std::shared_ptr<TTimePulsar> CreateTimePulsar(int time) {
  auto pulsar = std::make_shared<TTimePulsar>();
  pulsar->Time = time;
  pulsar->p = static_cast<float>(Rand(0, 1));
  pulsar->dp = pulsar->p == 0 ? 1.0f : 0.0f;
  return pulsar;
}
