/*
 * Throws flames into a particle package that the fire owns, then draws that package shifted by the
 * map's scroll. The fire type read from the block picks where flames start. Flames are placed in
 * map coordinates, so older and newer ones scroll together with the map.
 */
#include "map/decorations/map_fire.h"

#include <utility>

#include "app/system/app_clock.h"
#include "effects/recipes/flame_recipes.h"
#include "framework/input/mouse.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

namespace {
constexpr int kPoolSize = 200;
constexpr int kFlameLife = 2000;
constexpr float kFlameScale = 0.3f;

/// Where one flame of a fire starts: a fire of kind 1 spreads along its base, one of kind 2
/// leans out along a ray at 140 degrees, one of kind 3 keeps to its point.
std::pair<int, int> FlameStart(int type, int x, float y) {
  if (type == 1) return {x + Rand(-32, 32), Int(y) + Rand(-4, 8)};
  if (type == 2) {
    // With r = 1 the flame starts about 25 pixels to the left of the fire and 31 below it, with r
    // = 0 just 10 below it, so the line slants down to the left.
    const float r = Rnd();
    return {Int(static_cast<float>(x) + Cos(140) * r * 32), Int(y + 10 + Sin(140) * r * 32)};
  }
  return {x + Rand(-1, 1), Int(y) + Rand(-1, 1)};
}
}  // namespace

TMapFire::TMapFire() : Package(CreateParticlePackage(kPoolSize)) {}

int TMapFire::isOver() {
  if (!mouse) return 0;
  return mouse->inRect(static_cast<float>(Int(MapX() + static_cast<float>(x) - 16)),
                       static_cast<float>(Int(y - 16)), 32, 32);
}

void TMapFire::OnUpdate() {
  // A type outside 1 to 3 leaves here before the timer is touched.
  if (AppMilliSecs() <= PartTime || FireType < 1 || FireType > 3) return;
  PartTime = AppMilliSecs() + 150;
  for (int k = 0; k < 2; ++k) {
    const auto [px, py] = FlameStart(FireType, x, y);
    EmitFlame(px, py, kFlameLife, kFlameScale, Package.get());
  }
}

void TMapFire::OnDraw() {
  if (FireType == 3) {
    SetColor(255, 255, 255);
    SetRotation(0);
    SetScale(1, 1);
    SetBlend(Blend::Alpha);
    SetAlpha(Alpha);
    DrawImage(FireImage[0], MapX() + static_cast<float>(x), y);
  }
  // Both values must be set before the particles are drawn, since they apply this frame's scroll
  // and fade to flames thrown earlier.
  Package->Ax = MapX();
  Package->PackageAlpha = Alpha;
  DrawParticles(Package.get());
}

void TMapFire::OnLoad(const TBlockFilePtr& block) {
  FireType = GetBFInt(block, "FireType", 0);
}

void TMapFire::OnSave(const TBlockFilePtr& block) {
  AddIntToBlock(block, "FireType", FireType, 0, 0);
}
