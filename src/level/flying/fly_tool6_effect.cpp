/*
 * Shows an image that spins, grows and fades on one spot while it throws off orbiting particles.
 * Updates emit the particles at a limited rate into one package shared by all these effects, and
 * drawing puts that package under the image.
 */
#include "level/flying/fly_tool6_effect.h"

#include "app/system/app_clock.h"
#include "effects/particles/emitters.h"
#include "effects/particles/particle_package.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

void TFlyTool6Effect::OnUpdate() {
  // At most one particle leaves per update, and a long frame is not made up for. After an emission
  // at 1000 the limit is 1025, so the next can come at 1026.
  if (AppMilliSecs() <= PartTime) return;
  PartTime = AppMilliSecs() + 25;
  Generate();
}

void TFlyTool6Effect::Generate() {
  // The starting radius widens from 32 to 96 over the flight, and each particle drifts out to
  // twice its own: at `Per` 0.5 it goes from 64 to 128.
  const float radius = 32 + 64 * Per;
  const float start = static_cast<float>(Rand(0, 359));
  EmitOrbitParticle({.image = 2,
                     .centre = {Int(x), Int(y)},
                     .width = {radius, radius * 2},
                     .height = {radius, radius * 2},
                     .angleX = {start, start + 180},
                     .angleY = {start, start + 180},
                     .alpha = {CurrA, 0},
                     .scale = {0.5f, 0.1f},
                     .life = 750,
                     .package = ToolPackage.get()});
}

void TFlyTool6Effect::OnDraw() {
  SetAlpha(CurrA);
  if (ToolPackage) DrawParticles(ToolPackage.get());
  ApplyLook();
  if (img) DrawImage(img, x, y);
}

std::shared_ptr<TFlyTool6Effect> CreateFlyTool6Effect(const TImagePtr& image, int x, int y) {
  if (TFlyTool6Effect::ToolPackage) TFlyTool6Effect::ToolPackage->Clear();
  auto flight = std::make_shared<TFlyTool6Effect>();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  // Start, end and control point coincide, so the curve stays on one spot and only the look
  // changes.
  flight->SetTrack(fx, fy, fx, fy, fx, fy, kNoSecondControl, 0);
  flight->SetProperties(1, 0, 0, 720, 0.5f, 2);
  flight->img = image;
  flight->SetLifeTime(2000);
  AddFlyObject(flight);
  return flight;
}
