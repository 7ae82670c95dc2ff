#include "framework/values/pulsar.h"

#include "framework/core/frame_delta.h"
#include "platform/core/random.h"

namespace {

// The other end of the swing.
float OtherEnd(float end) {
  return end == 0 ? 1.0f : 0.0f;
}

}  // namespace

float TPulsar::Update() {
  StepTowards(p, dp, speed);
  if (p == dp) dp = OtherEnd(dp);
  return p;
}

std::shared_ptr<TPulsar> CreatePulsar(float speed, int start) {
  auto pulsar = std::make_shared<TPulsar>();
  pulsar->speed = speed;
  pulsar->p = start == -1 ? static_cast<float>(Rand(0, 1)) : static_cast<float>(start);
  pulsar->dp = pulsar->p == 0 ? 1.0f : 0.0f;
  return pulsar;
}
