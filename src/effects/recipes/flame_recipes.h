#pragma once

#include "effects/particles/particle_package.h"

/// The flame, smoke and trail recipes: flames swaying up an S-shaped curve, rows of flames
/// shooting along a direction, glints that fade in and out, rising smoke, particles drifting
/// on cubic curves, and trails of puffs along a line or a curve. A package of none means the
/// default package; a full pool drops the particle and the recipe goes on.

/// One flame puff rising 64 × scale pixels, red turning orange.
void EmitFlame(int x, int y, int life, float scale, TParticlePackage* package);
/// The same flame as a faint alpha-blended body under an additive one.
void EmitFlameLayered(int x, int y, int life, float scale, TParticlePackage* package);
/// `count` flames shooting 0.85 to 1 times `length` along `direction` from near (x, y).
void EmitCrossFireFlames(int x, int y, float direction, float length, int life, int count,
                         int maxDelay, TParticlePackage* package);
/// A yellow spark that fades in to `alpha` over half the life and out over the other half.
void EmitYellowTwinkle(int x, int y, int life, float scale, TParticlePackage* package, float alpha);
/// `count` pairs of still red sparks lighting up one after another around (x, y).
void EmitEmberScatter(int x, int y, int life, int spread, int count, TParticlePackage* package);
/// Puffs rising `height` to `height` + 15 pixels and fading in and out; the drift does not
/// change them.
void EmitGreenSmoke(int x, int y, float height, float drift, int life, int maxDelay, int count,
                    TParticlePackage* package);
void EmitGreySmoke(int x, int y, float height, float drift, int life, int maxDelay, int count,
                   TParticlePackage* package);
void EmitGreySmokeLarge(int x, int y, float height, float drift, int life, int maxDelay, int count,
                        TParticlePackage* package);
/// Dark puffs rising while they drift 450 to 500 pixels to the left.
void EmitDarkSmokeDrift(int x, int y, float height, float drift, int life, int maxDelay, int count,
                        TParticlePackage* package);
/// One green puff rising from near (x, y), never ending below it.
void EmitGreenPuffRise(int x, int y, TParticlePackage* package);
/// `count` motes of dust drifting by (dx, dy) on cubic curves.
void EmitDustDrift(int x, int y, int dx, int dy, int life, int maxDelay, int count,
                   TParticlePackage* package);
/// `count` soot flakes bursting up to `radius` pixels out.
void EmitSootBurst(int x, int y, int radius, int life, int maxDelay, int count,
                   TParticlePackage* package);
/// One soot puff rising `rise` pixels; the count does not change it.
void EmitSootPuff(int x, int y, int rise, int life, int maxDelay, int count,
                  TParticlePackage* package);
/// One puff from (x, y) to a point on the circle of `radius` around (cx, cy).
void EmitTrailPuff(int x, int y, int cx, int cy, float scale, float radius, int r1, int g1, int b1,
                   int r2, int g2, int b2, int delay, int life, TParticlePackage* package);
/// Pairs of puffs every 15 pixels from (ax, ay) to (bx, by): along the line, a quadratic curve
/// through (cx, cy), or a cubic curve through (c1x, c1y) and (c2x, c2y).
void EmitPuffTrailLine(int ax, int ay, int bx, int by, float scale, float radius, int r1, int g1,
                       int b1, int r2, int g2, int b2, int life, TParticlePackage* package);
void EmitPuffTrailQuadratic(int ax, int ay, int bx, int by, int cx, int cy, float scale,
                            float radius, int r1, int g1, int b1, int r2, int g2, int b2, int life,
                            TParticlePackage* package);
void EmitPuffTrailCubic(int ax, int ay, int bx, int by, int c1x, int c1y, int c2x, int c2y,
                        float scale, float radius, int r1, int g1, int b1, int r2, int g2, int b2,
                        int life, TParticlePackage* package);
