#pragma once

/// Sets the class-level values of the particles and board effects, in declaration order: the
/// (always empty) list of particle packages, the debris image slots and progress values, the
/// broken-tile image slots, the lightning segment image slots, and the bolts' scratch list of
/// positions with their jaggedness (1 / sway). Start-up calls it once, before any effect
/// runs; it reads no file.
void InitEffectsClassValues();
