/*
 * Rocks and bobs one boat picture. Update advances two swing positions between -1 and 1 and turns
 * them into an angle and a height, which Draw then uses as they stand. LoadData has to run before
 * Load, because Load sets the handle read there on the picture.
 */
#include "backgrounds/objects/background_boat.h"

#include <algorithm>

#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

namespace {

// One linear swing between -1 and 1 that turns on reaching its target.
void Swing(float& position, float& target, float speed) {
  // Clamping the step makes the position land exactly on the target, which the equality test below
  // needs to turn the swing round.
  const float step = speed * delta;
  if (position < target) {
    position = std::min(position + step, target);
  } else if (position > target) {
    position = std::max(position - step, target);
  }
  if (position == target) target = -target;
}

}  // namespace

int TBackgroundBoat::Free() {
  Image.reset();
  return 0;
}

int TBackgroundBoat::Load() {
  Image = LoadImage(Url, kFilteredImage | kMipmappedImage);
  SetImageHandle(Image, static_cast<float>(hx), static_cast<float>(hy));
  return 0;
}

int TBackgroundBoat::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  hx = GetBFInt(block, "Handle", 0);
  hy = GetBFInt(block, "Handle", 1);
  Angle = GetBfFloat(block, "Angle", 0);
  AngleSpeed = GetBfFloat(block, "Angle", 1);
  Move = GetBfFloat(block, "Jump", 0);
  MoveSpeed = GetBfFloat(block, "Jump", 1);
  // Random positions and directions keep boats with the same settings from moving in step.
  AnglePer = Rnd(0, 1);
  MovePer = Rnd(0, 1);
  dAnglePer = Rand(0, 1) == 1 ? 1.0f : -1.0f;
  dMovePer = Rand(0, 1) == 1 ? 1.0f : -1.0f;
  return 0;
}

int TBackgroundBoat::Update() {
  Swing(AnglePer, dAnglePer, AngleSpeed);
  Swing(MovePer, dMovePer, MoveSpeed);
  // The sine flattens towards the ends: with a Move of 10, position 0.5 gives about 7.1 and
  // position 1 gives 10, so the boat slows before it turns.
  CurrMove = Move * Sin(90 * MovePer);
  CurrAngle = Angle * Sin(90 * AnglePer);
  return 0;
}

int TBackgroundBoat::Draw() {
  SetScale(1, 1);
  SetBlend(Blend::Alpha);
  SetRotation(CurrAngle);
  SetColor(255, 255, 255);
  SetAlpha(BackgroundAlpha);
  DrawImage(Image, Dim->x, Dim->y - CurrMove);
  return 0;
}
