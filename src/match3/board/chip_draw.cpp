/*
 * Works out where a chip is on screen, paints it with its blend, heat and glow layers, and throws
 * sparks from it while a tool hovers over it. `draw` counts the position first, and the other
 * painters, the sparks and the destruction code reuse that stored result. The drawing methods set
 * the canvas state they need; `DrawHeat`, which runs in the middle of `draw`, also puts alpha and
 * scale back.
 */
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/level/level.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"

// Adds the level origin, the tile's place, the fall offset and the extra offset; a missing level
// or tile counts as 0. With an origin of 100, a tile at 160 and `adx` at 64, the chip is drawn at
// 324.
void TM3Chip::CountDrawPosition() {
  const auto level = myM3Level.lock();
  const auto tile = myTile.lock();
  const float mx = level ? level->mx : 0;
  const float my = level ? level->my : 0;
  actDrawX = mx + (tile ? tile->drawX : 0) + adx + oAdx;
  actDrawY = my + (tile ? tile->drawY : 0) + ady + oAdy;
}

void TM3Chip::draw() {
  // Counted even for a chip that is not painted here, because drops, flights and sparks start from
  // this position.
  CountDrawPosition();
  if (myFlyOut || !myFantom.expired() || HasPair() || !cd) return;
  TM3Canvas& canvas = M3Env().Canvas();
  canvas.SetColor(255, 255, 255);
  canvas.SetRotation(CountMyRot());
  canvas.SetScale(CountMyScale(), CountMyScale());
  canvas.SetBlend(M3Blend::Alpha);
  const int x = M3Int(actDrawX);
  const int y = M3Int(actDrawY);
  TM3ChipData* kind = cd;
  if (NextCD) {
    // Blends the two kinds: for an opaque chip at `ChangePer` 0.25, the old kind is drawn at 0.75
    // and the new one at 0.25.
    const float a = CountMyAlpha() * ChangePer;
    canvas.SetAlpha(1 - a);
    kind->Draw(x, y, actFrame);
    canvas.SetAlpha(a);
    NextCD->Draw(x, y, actFrame);
  } else {
    canvas.SetAlpha(CountMyAlpha());
    kind->Draw(x, y, actFrame);
  }
  if (Heat != 0) DrawHeat();
  if (CountMyLightAlpha() != 0) {
    canvas.SetBlend(M3Blend::Light);
    // The product makes the glow fade together with the chip.
    canvas.SetAlpha(CountMyAlpha() * CountMyLightAlpha());
    kind->DrawGFX(x, y, actFrame, false);
  }
}

void TM3Chip::DrawHeat() {
  TM3Canvas& canvas = M3Env().Canvas();
  // Saved because the glow pass in `draw` follows and still needs the chip's scale.
  const float alpha = canvas.GetAlpha();
  float sx = 1;
  float sy = 1;
  canvas.GetScale(sx, sy);
  canvas.SetAlpha(Heat * 0.75f);
  canvas.SetBlend(M3Blend::Light);
  if (ChipLight) {
    // The red layer keeps the scale already on the canvas, while the yellow and white layers are
    // set to a half and a quarter, giving a bright core.
    canvas.SetColor(255, 0, 0);
    canvas.DrawImage(*ChipLight, actDrawX, actDrawY);
    canvas.SetColor(255, 255, 0);
    canvas.SetScale(0.5f, 0.5f);
    canvas.DrawImage(*ChipLight, actDrawX, actDrawY);
    canvas.SetColor(255, 255, 255);
    canvas.SetScale(0.25f, 0.25f);
    canvas.DrawImage(*ChipLight, actDrawX, actDrawY);
  }
  canvas.SetColor(255, 255, 255);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetAlpha(alpha);
  canvas.SetScale(sx, sy);
}

// Uses the position from the last `CountDrawPosition`, and leaves the canvas in light blend at
// half the chip's alpha.
void TM3Chip::drawInChain() {
  if (!cd) return;
  TM3Canvas& canvas = M3Env().Canvas();
  canvas.SetColor(255, 255, 255);
  canvas.SetRotation(CountMyRot());
  canvas.SetScale(CountMyScale(), CountMyScale());
  canvas.SetAlpha(CountMyAlpha() * 0.5f);
  canvas.SetBlend(M3Blend::Light);
  cd->Draw(M3Int(actDrawX), M3Int(actDrawY), actFrame);
}

void TM3Chip::drawInGroup() {
  drawInChain();
}

void TM3Chip::_drawDebug() {
  TM3Canvas& canvas = M3Env().Canvas();
  // Resets the whole canvas state, so the state number stays upright and readable whatever was
  // drawn before.
  canvas.SetColor(255, 255, 255);
  canvas.SetAlpha(1);
  canvas.SetScale(1, 1);
  canvas.SetRotation(0);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.DrawText(String::FromInt(state), actDrawX, actDrawY);
}

void TM3Chip::EmitHoverSparks(int count, HoverTool tool) {
  TM3Env& env = M3Env();
  // Shares `partTime` with the destroy effects, so a chip has one spark timer and at most one
  // burst every 50 ms.
  if (env.AppMilliSecs() <= partTime) return;
  partTime = env.AppMilliSecs() + 50;
  if (!myM3Game || !myM3Game->host || !cd) return;
  TM3Effects& effects = myM3Game->host->Effects();
  for (int i = 0; i < count; ++i) {
    const int delay = env.Rand(0, 200);
    const int y = M3Int(actDrawY) + env.Rand(-24, 24);
    const int x = M3Int(actDrawX) + env.Rand(-24, 24);
    switch (tool) {
      case HoverTool::Hammer:
        effects.EmitHammerSpark(x, y, cd->r, cd->g, cd->b, 16, 500, delay);
        break;
      case HoverTool::Potion:
        effects.EmitPotionSpark(x, y, cd->r, cd->g, cd->b, 16, 500, delay);
        break;
      case HoverTool::Book:
        effects.EmitBookSpark(x, y, cd->r, cd->g, cd->b, 16, 500, delay);
        break;
    }
  }
}

void TM3Chip::UpdateSpecialOver_Hammer() {
  // The counts set the density for each tool: 12 sparks a burst here, 6 for the potion and 2 for
  // the book.
  EmitHoverSparks(12, HoverTool::Hammer);
}
void TM3Chip::UpdateSpecialOver_Potion() {
  EmitHoverSparks(6, HoverTool::Potion);
}
void TM3Chip::UpdateSpecialOver_Book() {
  EmitHoverSparks(2, HoverTool::Book);
}
