/*
 * Emits glints at fixed points and draws their package. LoadData reads the points, the timing and
 * the particle count through ReadTwinkleKeys, which also makes the package. Update asks
 * EmissionDue and then picks a random point for each glint, so one point may be chosen twice in a
 * batch. The reading and the timer are separate methods because the star field uses them too.
 */
#include "backgrounds/objects/background_shine.h"

#include "backgrounds/core/background.h"
#include "effects/particles/emitters.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

void TBackgroundShine::ReadTwinkleKeys(const TBlockFilePtr& block) {
  const auto entryList = GetBlockFileEntrysList(block, "Point");
  for (const auto& entry : *entryList) {
    // Only the position matters to a glint, so the remaining values are 0.
    Points.push_back(CreateDim(static_cast<float>(entry->GetInt(0)) + kCanvasShift,
                               static_cast<float>(entry->GetInt(1)), 0, 0, 0, 0, 0, 0, 0));
  }
  Package = CreateParticlePackage(GetBFInt(block, "Particles", 0));
  EmitTime = {GetBFInt(block, "Emission", 0), GetBFInt(block, "Emission", 1)};
  EmitCount = GetBFInt(block, "Emission", 2);
}

// Asking also moves PartTime on to the next emission, so an update should ask just once.
bool TBackgroundShine::EmissionDue() {
  return TimerDue(PartTime, EmitTime[0], EmitTime[1]);
}

int TBackgroundShine::Free() {
  if (Package) Package->Free();
  Package.reset();
  return 0;
}

int TBackgroundShine::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  ReadTwinkleKeys(block);
  return 0;
}

int TBackgroundShine::Draw() {
  DrawBackgroundPackage(Package.get());
  return 0;
}

int TBackgroundShine::Update() {
  if (!EmissionDue() || !Package || Points.empty()) return 0;
  for (int k = 0; k < EmitCount; ++k) {
    const auto& point =
        Points[static_cast<std::size_t>(Rand(0, static_cast<int>(Points.size()) - 1))];
    const TPixel at{Int(point->x), Int(point->y)};
    // The delay spreads a batch out: with an interval of 200 to 400 ms, each glint waits between 0
    // and 400 ms and then lives 750.
    TParticle* glint = EmitRouteParticle({.image = 0,
                                          .route = StillRoute(at),
                                          .colour = TColour{255, 200, 0},
                                          .alpha = {0, 1},
                                          .scale = {0, 1.5f},
                                          .rotation = {0, 360},
                                          .delay = Rand(0, EmitTime[1]),
                                          .life = 750,
                                          .package = Package.get()});
    // The emitter can return no particle, hence the test.
    if (glint) glint->isAlphaBack = 1;
  }
  return 0;
}
