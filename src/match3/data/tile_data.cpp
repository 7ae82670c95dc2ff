/*
 * Draws a tile type's image, or nothing when it has none.
 */
#include "match3/data/tile_data.h"

#include "match3/support/m3_env.h"

void TM3TileData::Draw(int x, int y) {
  if (gfx) M3Env().Canvas().DrawImage(*gfx, static_cast<float>(x), static_cast<float>(y));
}
