/*
 * Paints one frame of the board in layers, where a later pass covers an earlier one. The order in
 * draw therefore matters: obstacles come after the chips they lie on, and characters come last.
 * Flying cells are left out of the chip and obstacle passes. The passes read the level without
 * testing it, so draw returns early when none is bound.
 */
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/pieces/drop.h"
#include "match3/pieces/pair.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"
#include "match3/walkers/character.h"

void TM3Game::_drawTiles() {
  for (const auto& cell : level->tile) cell->draw();
}

void TM3Game::_drawFrame() {
  for (const auto& cell : level->tile) {
    if (!cell->Frame.empty()) cell->DrawFrame();
  }
}

void TM3Game::_drawChips() {
  for (const auto& cell : level->tile) {
    if (cell->chip && !cell->IsFlying()) cell->chip->draw();
  }
}

void TM3Game::_drawChainLine(int x1, int y1, int x2, int y2) {
  // The whole drawing state is set for each line, because drawInChain runs between two lines and
  // may change it.
  TM3Canvas& canvas = M3Env().Canvas();
  canvas.SetColor(255, 0, 255);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetScale(1, 1);
  canvas.SetRotation(0);
  canvas.SetAlpha(1);
  canvas.DrawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                  static_cast<float>(y2));
}

void TM3Game::_drawChain() {
  if (MatchType != kMatchChain || chainList->IsEmpty()) return;
  // This value stands for "no chip before", so the first chip gets no line and three chips give
  // two lines.
  constexpr int kNone = -100000;
  lastCDrawX = kNone;
  lastCDrawY = kNone;
  for (const auto& chip : *chainList) {
    chip->drawInChain();
    const int x = M3Int(chip->actDrawX);
    const int y = M3Int(chip->actDrawY);
    if (lastCDrawX != kNone) _drawChainLine(lastCDrawX, lastCDrawY, x, y);
    lastCDrawX = x;
    lastCDrawY = y;
  }
}

void TM3Game::_drawGroup() {
  if (MatchType != kMatchGroup || groupList->IsEmpty()) return;
  for (const auto& chip : *groupList) chip->drawInGroup();
}

void TM3Game::_drawObstacles() {
  TM3Canvas& canvas = M3Env().Canvas();
  // The canvas keeps what earlier passes set, and an obstacle type's draw sets no colour, blend or
  // alpha of its own.
  canvas.SetColor(255, 255, 255);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetRotation(0);
  canvas.SetScale(1, 1);
  canvas.SetAlpha(1);
  for (const auto& cell : level->tile) {
    if (!cell->IsFlying()) cell->drawObstacles();
  }
}

void TM3Game::_drawPairs() {
  for (const auto& pair : pairsList) pair->draw();
}

void TM3Game::_drawCharacters() {
  for (const auto& walker : level->characters) walker->draw();
}

void TM3Game::draw() {
  if (!level) return;
  _drawTiles();
  _drawFrame();
  _drawChips();
  _drawChain();
  _drawGroup();
  _drawObstacles();
  _drawPairs();
  UpdateAndDrawDrops(dropsList);
  _drawCharacters();
}
