/*
 * Moves a value toward its target once per Update and picks the next target by kind on arrival,
 * while GO, Set and Start leave speed and kind as they are.
 */
#include "framework/values/per.h"

#include "framework/core/frame_delta.h"

String TPer::ToString() const {
  return "TPER( " + name + " ) = " + String::FromFloat(p) + ", " + String::FromFloat(dp) +
         " - Speed: " + String::FromFloat(speed) + ", Type: " + String::FromInt(Typ);
}

void TPer::GO(float target) {
  dp = target;
}

void TPer::Set(float value) {
  p = value;
  dp = value;
}

void TPer::Start(float from, float target) {
  p = from;
  dp = target;
}

void TPer::Update() {
  StepTowards(p, dp, speed);
  if (p == dp) {
    if (Typ == 1) {
      // Whatever target is not 0 turns to 0, so one of 5 goes on to 0, then 1.
      dp = dp == 0 ? 1.0f : 0.0f;
    } else if (Typ == 2) {
      dp = -dp;
    }
  }
}

std::shared_ptr<TPer> CreateTPer(const String& name, float speed, int typ) {
  auto per = std::make_shared<TPer>();
  per->name = name.Upper();
  per->speed = speed;
  per->Typ = typ;
  return per;
}
