/*
 * Sends drops down the waterfall of a scrolling picture as particles in a package of its own.
 * LoadData creates the package and derives the curve offsets from the side. Draw then runs the
 * timer, emits the drops that are due and paints the package at the offset. Without a package or
 * an area, Update emits nothing.
 */
#include "backgrounds/map/map_water_fall.h"

#include <cmath>

#include "backgrounds/core/background.h"
#include "backgrounds/core/background_object.h"
#include "effects/recipes/scenery_recipes.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

int TMapWaterFall::Free() {
  if (Package) Package->Free();
  Package.reset();
  return 0;
}

int TMapWaterFall::Clear() {
  if (Package) Package->Clear();
  return 0;
}

int TMapWaterFall::LoadData(const TBlockFilePtr& block, const String& /*path*/) {
  Dim = ReadDim(block, "Dim");
  Package = CreateParticlePackage(GetBFInt(block, "Particles", 0));
  EmitTime = GetBFInt(block, "Emission", 0);
  EmitCount = GetBFInt(block, "Emission", 1);
  Dist = {GetBfFloat(block, "Distance", 0), GetBfFloat(block, "Distance", 1)};
  Spread = GetBfFloat(block, "Spread", 0);
  LifeTime = {GetBFInt(block, "LifeTime", 0), GetBFInt(block, "LifeTime", 1)};
  Turn = GetBFInt(block, "Turn", 0);
  Size = GetBFInt(block, "Size", 0);
  Side = GetBFInt(block, "Side", 0);
  if (Side == 1 || Side == 2) {
    // The sign mirrors the bend: side 1 gives the control offsets (13, 10) and (16, 18), side 2
    // gives (-13, 10) and (-16, 18).
    const int sign = Side == 1 ? 1 : -1;
    mx1 = 13 * sign;
    my1 = 10;
    mx2 = 16 * sign;
    my2 = 18;
  } else {
    mx1 = my1 = mx2 = my2 = 0;
  }
  return 0;
}

int TMapWaterFall::Draw(float offsetX) {
  Update();
  if (!Package) return 0;
  Package->Ax = offsetX;
  DrawBackgroundPackage(Package.get());
  return 0;
}

int TMapWaterFall::Update() {
  if (!Package || !Dim || !TimerDue(PartTime, EmitTime)) return 0;
  for (int k = 0; k < EmitCount; ++k) {
    const double a = Rand(0, 360) * (3.14159265358979323846 / 180.0);
    const double r = Rnd(0, 1);
    // One r scales both axes, which keeps the start inside the ellipse: with w 40, a 0 and r 0.5
    // it lies 20 to the right of the centre.
    const double sx = Dim->x + std::cos(a) * Dim->w * r;
    const double sy = Dim->y + std::sin(a) * Dim->h * r;
    const int fall = Rand(Int(Dist[0]), Int(Dist[1]));
    const double ex = sx + Rnd(-Spread, Spread) + Turn;
    const double ey = sy + fall;
    const int c1x = Int(sx + mx1 + Rand(-3, 3)), c1y = Int(sy + my1 + Rand(-3, 3));
    const int c2x = Int(sx + mx2 + Rand(-3, 3)), c2y = Int(sy + my2 + Rand(-3, 3));
    // A delay of up to one interval spreads the drops of an emission over the time until the next,
    // instead of starting them together.
    const int delay = Rand(0, EmitTime);
    const int life = Rand(LifeTime[0], LifeTime[1]);
    // A size other than 0 or 1 emits no drop.
    if (Size == 0) {
      EmitMapWaterfallDropSmall(Int(sx), Int(sy), Int(ex), Int(ey), c1x, c1y, c2x, c2y, delay, life,
                                Package.get());
    } else if (Size == 1) {
      EmitMapWaterfallDropLarge(Int(sx), Int(sy), Int(ex), Int(ey), c1x, c1y, c2x, c2y, delay, life,
                                Package.get());
    }
  }
  return 0;
}
