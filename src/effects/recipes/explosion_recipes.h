#pragma once

#include "effects/particles/particle_package.h"

/// The explosion, fire and spark recipes: rings of rays thrown out from a point, rings of
/// fireballs, single puffs that stay around a point, and sparks that fly along a route. A ring
/// puts one ray on every `step` degrees; a step of 0 emits nothing. A package of none means the
/// default package; a full pool drops the particle and the recipe goes on.

/// Rays of colour (r, g, b) turning fiery, thrown out to `radius` and stretched by `stretch`.
void EmitExplosionRing(int x, int y, float radius, int delay, int life, float step, int r, int g,
                       int b, float stretch, TParticlePackage* package);
/// The same ring, faint and alpha-blended.
void EmitExplosionRingAlpha(int x, int y, float radius, int delay, int life, float step, int r,
                            int g, int b, float stretch, TParticlePackage* package);
/// The same ring with each ray waiting up to a third of the life.
void EmitExplosionRingStaggered(int x, int y, float radius, int delay, int life, float step, int r,
                                int g, int b, float stretch, TParticlePackage* package);
/// The same ring with each ray waiting up to the whole life.
void EmitExplosionRingScattered(int x, int y, float radius, int delay, int life, float step, int r,
                                int g, int b, float stretch, TParticlePackage* package);
/// The ring and two denser, later rings inside it.
void EmitExplosionRingLayered(int x, int y, float radius, int delay, int life, float step, int r,
                              int g, int b, float stretch, TParticlePackage* package);
/// Three rings of fireballs: orange, red and yellow, of count, count / 2 and count / 3.
void EmitFireballRings(int x, int y, float radius, int delay, int life, int count,
                       TParticlePackage* package);
/// One fire spark that rises (or falls) by Sin(angle) × distance from near (x, y).
void EmitFireSpark(float x, float y, float size, float angle, float distance, int delay, int life,
                   TParticlePackage* package);
/// A puff growing in place, magenta turning cyan.
void EmitMagentaPuff(float x, float y, float scale, int delay, int life, TParticlePackage* package);
/// A faint green puff growing in place and spinning either way.
void EmitGreenPuff(float x, float y, float scale, int delay, int life, TParticlePackage* package);
/// A glint of about (r, g, b) rising straight up by rise / 2 to rise pixels.
void EmitRisingGlint(int x, int y, int life, int r, int g, int b, int rise, int delay,
                     TParticlePackage* package);
/// A grey puff of dust flying out from near (x, y).
void EmitDustPuff(int x, int y, TParticlePackage* package);
/// A spark and its glow hopping up and falling aside; the colour arguments are not used.
void EmitChipBurstSpark(int x, int y, int r, int g, int b, int spread, int life, int delay,
                        TParticlePackage* package);
/// Sparks shooting out up to `spread` pixels: red, green and magenta; the colour arguments are
/// not used.
void EmitHammerSpark(int x, int y, int r, int g, int b, int spread, int life, int delay,
                     TParticlePackage* package);
void EmitPotionSpark(int x, int y, int r, int g, int b, int spread, int life, int delay,
                     TParticlePackage* package);
void EmitBookSpark(int x, int y, int r, int g, int b, int spread, int life, int delay,
                   TParticlePackage* package);
