/*
 * Empties the image slots and shared lists and recomputes the bolts' jaggedness; it must run
 * before the images are loaded, or it would drop them.
 */
#include "effects/effects_values.h"

#include "effects/debris/board_effect.h"
#include "effects/debris/debris_pieces.h"
#include "effects/lightning/lightning_bolt.h"
#include "effects/particles/particle_package.h"

void InitEffectsClassValues() {
  TParticlePackage::allPackages.Clear();
  TGameBoardEffect::Img.fill(nullptr);
  TGameBoardEffect::PomPer.fill(0.0f);
  TCrashedTilePart::TileImg.fill(nullptr);
  TLGLine::img.fill(nullptr);
  TLightningBolt::list.clear();
  TLightningBolt::jaggedness = 1.0f / TLightningBolt::sway;
}
