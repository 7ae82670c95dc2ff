/*
 * Animates and draws a tutorial arrow, advancing the bob once per draw call, so drawing it twice
 * in a frame doubles its speed.
 */
#include "story/tutorial/arrow.h"

#include "framework/values/timing.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

namespace {

constexpr float kBobStep = 0.05f;
constexpr float kBobDistance = 30;
constexpr float kShadowOffset = 2;

}  // namespace

void TArrow::update() {
  per = MoveTowards(per, dPer, kBobStep, -1);
  // A new arrow has both values at 0, so its first update sets the goal to 1 and starts the bob.
  if (per == dPer) dPer = dPer == 0 ? 1.0f : 0.0f;
}

void TArrow::draw(float alpha) {
  update();
  const float s = Sin(90 * per);
  const float c = Cos(90 * per);
  // With rot 0 the shift is purely along y, from 0 to 30 pixels.
  const float px = x + Cos(rot + 90) * s * kBobDistance;
  const float py = y + Sin(rot + 90) * s * kBobDistance;
  SetScale(0.75f + 0.25f * s, 0.75f + 0.25f * c);
  SetRotation(rot);
  SetBlend(Blend::Alpha);
  // The shadow copy is drawn black, whatever colour the screen left current.
  SetColor(0, 0, 0);
  SetAlpha(0.5f * alpha);
  DrawImage(arrow, px + kShadowOffset, py + kShadowOffset);
  SetAlpha(alpha);
  SetColor(255, 255, 255);
  DrawImage(arrow, px, py);
  SetScale(1, 1);
  SetRotation(0);
}
