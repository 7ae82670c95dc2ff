#pragma once

#include "effects/particles/particle_package.h"

/// The scenery recipes: glows that rise or flash (a coloured glow with a core of another
/// colour, both fading in and back out), water drops that turn from cyan to white as they
/// fade, and single particles whose every value is given. A package of none means the default
/// package; a full pool drops the particle.

/// A yellow glow rising 24 pixels in one second, after a delay of up to one second.
void EmitYellowGlowRise(int x, int y, TParticlePackage* package);
/// A red glow rising 32 pixels in one second.
void EmitRedGlowRise(int x, int y, TParticlePackage* package);
/// A cyan glow rising 256 to 512 pixels, starting one to six seconds from now.
void EmitCyanGlowRiseLong(int x, int y, TParticlePackage* package);
/// A cyan glow rising 64 to 128 pixels, starting one to six seconds from now.
void EmitCyanGlowRiseShort(int x, int y, TParticlePackage* package);
/// A large yellow glow rising 80 to 190 pixels after the given delay.
void EmitLargeYellowGlowRise(int x, int y, int delay, TParticlePackage* package);
/// A magenta glow that flashes in place, now and then with a pink core.
void EmitMagentaGlowFlash(int x, int y, TParticlePackage* package);
/// A cyan glow that flashes in place.
void EmitCyanGlowFlash(int x, int y, TParticlePackage* package);

/// A drop thrown on an arc up to `height` above the nozzle, landing `drop` below it and up to
/// `radius` (± 5) to either side.
TParticle* EmitFountainDrop(int x, int y, float height, float radius, float drop, int delay,
                            int life, TParticlePackage* package);
/// The same arc, landing at the nozzle's height.
TParticle* EmitFountainArc(int x, int y, float height, float radius, int delay, int life,
                           TParticlePackage* package);
/// A drop falling straight down by `fall`, faster and faster.
TParticle* EmitFallingDrop(int x, int y, float fall, int delay, int life,
                           TParticlePackage* package);
/// A waterfall drop falling to (endX, y + fall); small and large.
TParticle* EmitWaterfallDropSmall(int x, int y, float endX, float fall, int delay, int life,
                                  TParticlePackage* package);
TParticle* EmitWaterfallDropLarge(int x, int y, float endX, float fall, int delay, int life,
                                  TParticlePackage* package);
/// A waterfall drop on a cubic curve to (x2, y2); small and large.
TParticle* EmitMapWaterfallDropSmall(int x, int y, int x2, int y2, int mx1, int my1, int mx2,
                                     int my2, int delay, int life, TParticlePackage* package);
TParticle* EmitMapWaterfallDropLarge(int x, int y, int x2, int y2, int mx1, int my1, int mx2,
                                     int my2, int delay, int life, TParticlePackage* package);
/// A glint on the water that grows slightly and fades in place.
TParticle* EmitWaterSparkle(int x, int y, int delay, int life, TParticlePackage* package);

/// One particle on the straight line, one colour, one scale for both axes.
TParticle* EmitLinearParticle(int n, int x1, int y1, int x2, int y2, int r, int g, int b, float a1,
                              float a2, float s1, float s2, int blend, int delay, int life,
                              TParticlePackage* package);
/// The same with the vertical scale doubled.
TParticle* EmitStretchedLinearParticle(int n, int x1, int y1, int x2, int y2, int r, int g, int b,
                                       float a1, float a2, float s1, float s2, int blend, int delay,
                                       int life, TParticlePackage* package);
/// One particle on a quadratic curve whose alpha rises to a2 and falls back to a1.
void EmitCurvedParticle(int n, int x1, int y1, int x2, int y2, int mx1, int my1, int r, int g,
                        int b, float a1, float a2, float s1, float s2, int blend, int delay,
                        int life, TParticlePackage* package);
