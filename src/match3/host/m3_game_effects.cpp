/*
 * Turns the board's effect requests into calls to the free recipe functions of the same names.
 * Spark, flame and ring recipes receive the package given to the constructor, debris goes out
 * without one, and a lightning bolt is built first and then appended to the bolt list. Both
 * pointers are borrowed, not owned, so the package and the list must outlive this object.
 */
#include "match3/host/m3_game_effects.h"

#include "effects/debris/debris_pieces.h"
#include "effects/lightning/lightning_bolt.h"
#include "effects/recipes/explosion_recipes.h"
#include "effects/recipes/flame_recipes.h"
#include "match3/data/tile_data.h"
#include "match3/support/m3_numbers.h"

// The spread arrives as a float but is handed on as a whole number through M3Int, here and in the
// three spark methods below.
void TM3GameEffects::EmitChipBurstSpark(int x, int y, int r, int g, int b, float spread, int life,
                                        int delay) {
  ::EmitChipBurstSpark(x, y, r, g, b, M3Int(spread), life, delay, package_);
}

void TM3GameEffects::EmitHammerSpark(int x, int y, int r, int g, int b, float spread, int life,
                                     int delay) {
  ::EmitHammerSpark(x, y, r, g, b, M3Int(spread), life, delay, package_);
}

void TM3GameEffects::EmitPotionSpark(int x, int y, int r, int g, int b, float spread, int life,
                                     int delay) {
  ::EmitPotionSpark(x, y, r, g, b, M3Int(spread), life, delay, package_);
}

void TM3GameEffects::EmitBookSpark(int x, int y, int r, int g, int b, float spread, int life,
                                   int delay) {
  ::EmitBookSpark(x, y, r, g, b, M3Int(spread), life, delay, package_);
}

void TM3GameEffects::EmitCrossFireFlames(int x, int y, float angle, float length, int life,
                                         int count, int maxDelay) {
  ::EmitCrossFireFlames(x, y, angle, length, life, count, maxDelay, package_);
}

void TM3GameEffects::EmitExplosionRing(int x, int y, float radius, int delay, int life,
                                       float angleStep, int red, int green, int blue, float size) {
  ::EmitExplosionRing(x, y, radius, delay, life, angleStep, red, green, blue, size, package_);
}

void TM3GameEffects::EmitExplosionRingStaggered(int x, int y, float radius, int delay, int life,
                                                float angleStep, int red, int green, int blue,
                                                float size) {
  ::EmitExplosionRingStaggered(x, y, radius, delay, life, angleStep, red, green, blue, size,
                               package_);
}

void TM3GameEffects::SpawnCrashedTileParts(const TM3TileData& tileType, float x, float y) {
  ::SpawnCrashedTileParts(tileType.id, x, y);
}

// The leading :: matters here: the member takes the same two floats, so without it the call would
// find the member itself and recurse without end.
void TM3GameEffects::SpawnChestPieces(float x, float y) {
  ::SpawnChestPieces(x, y);
}
void TM3GameEffects::SpawnChainPiecesA(float x, float y) {
  ::SpawnChainPiecesA(x, y);
}
void TM3GameEffects::SpawnChainPiecesB(float x, float y) {
  ::SpawnChainPiecesB(x, y);
}

void TM3GameEffects::CreateLightningBolt(int x1, int y1, int x2, int y2, float thickness, int red,
                                         int green, int blue, int life) {
  auto bolt = ::CreateLightningBolt(x1, y1, x2, y2, thickness, red, green, blue, life);
  // The bolt is listed only when one was made and the constructor was given a list; otherwise
  // nothing is added.
  if (bolt && bolts_) bolts_->AddLast(bolt);
}
