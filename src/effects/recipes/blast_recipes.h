#pragma once

#include "effects/particles/particle_package.h"

/// The ray, blast, implosion and star recipes: single rays, a fan of rays with a faint ring,
/// rings of rays drawn in to a point, large fireball rings, smoke blasts and implosions, and a
/// shower of stars. A package of none means the default package; a full pool drops the
/// particle and the recipe goes on.

/// One ray of the explosion ring at a random angle, turning fiery.
void EmitExplosionRay(int x, int y, float radius, int delay, int life, int r, int g, int b,
                      float stretch, TParticlePackage* package);
/// The same ray turning cyan.
void EmitCyanExplosionRay(int x, int y, float radius, int delay, int life, int r, int g, int b,
                          float stretch, TParticlePackage* package);
/// Eight rays on the side of `direction` up to it, and a faint ring of thirty.
void EmitRayFan(int x, int y, float direction, float scale, int life, TParticlePackage* package);
/// 72 rays around (x, y) that fade in while they shrink to it.
void EmitImplosionRing(int x, int y, int r, int g, int b, TParticlePackage* package);
void EmitImplosionRingThin(int x, int y, int r, int g, int b, TParticlePackage* package);
/// Three large rings of fireballs: orange, red and yellow.
void EmitFireballRingsLarge(int x, int y, float radius, int delay, int life, int count,
                            TParticlePackage* package);
/// Three fireball blasts followed by 161 grey puffs spreading out over six seconds.
void EmitSmokeExplosion(int x, int y, TParticlePackage* package);
/// A shorter blast: fireballs, two rays and smoke over four seconds.
void EmitSmokeExplosionShort(int x, int y, TParticlePackage* package);
/// 81 grey puffs drawn in to (x, y).
void EmitSmokeImplosion(int x, int y, TParticlePackage* package);
/// 100 pairs of stars arcing up and falling 450 to 600 pixels.
void EmitStarShower(int x, int y, TParticlePackage* package);
