#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/support/m3_data_file.h"
#include "match3/support/m3_env.h"

namespace {

void ResetState(TM3Canvas& canvas, float alpha) {
  canvas.SetScale(1, 1);
  canvas.SetRotation(0);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetColor(255, 255, 255);
  canvas.SetAlpha(alpha);
}

}  // namespace

void TM3Tile::draw() {
  if (IsFlying()) return;
  CountDrawPosition();
  TM3Canvas& canvas = M3Env().Canvas();
  ResetState(canvas, 1);
  const int x = M3Int(ActDrawX);
  const int y = M3Int(actDrawY);
  if (td[0]) {
    // The base layer is drawn twice, one over the other: the art is made for that look.
    td[0]->Draw(x, y);
    td[0]->Draw(x, y);
    if (Light != 0) {
      canvas.SetAlpha(Light * 0.35f);
      canvas.SetBlend(M3Blend::Light);
      td[0]->Draw(x, y);
      td[0]->Draw(x, y);
      canvas.SetAlpha(1);
      canvas.SetBlend(M3Blend::Alpha);
    }
  }
  if (td[1]) {
    canvas.SetAlpha(1);
    canvas.SetBlend(M3Blend::Alpha);
    td[1]->Draw(x, y);
  }
}

void TM3Tile::DrawFrame() {
  TM3Canvas& canvas = M3Env().Canvas();
  const float alpha = myM3Game && myM3Game->host ? myM3Game->host->FrameA() : 1;
  ResetState(canvas, alpha);
  if (!TM3Game::Frame) return;
  for (const int piece : Frame) canvas.DrawImage(*TM3Game::Frame, ActDrawX + 1, actDrawY, piece);
}

void TM3Tile::drawObstacles() {
  if (obstacles.empty()) return;
  CountDrawPosition();
  drawObstaclesAt(ActDrawX, actDrawY);
}

void TM3Tile::drawObstaclesAt(float x, float y) {
  for (auto* obstacle : obstacles) {
    if (obstacle) obstacle->draw(x, y);
  }
}

void TM3Tile::_drawDebugOver() {
  if (!myM3Game || myM3Game->overTile.get() != this) return;
  TM3Canvas& canvas = M3Env().Canvas();
  ResetState(canvas, 0.5f);
  canvas.DrawRect(ActDrawX - tileW / 2, actDrawY - tileH / 2, tileW, tileH);
  canvas.SetAlpha(1);
  canvas.DrawRect(M3Env().MouseX() - 5, M3Env().MouseY() - 5, 5, 5);
}

void TM3Tile::_drawDebug() {
  _drawDebugOver();
  TM3Canvas& canvas = M3Env().Canvas();
  if (chip) {
    ResetState(canvas, 1);
    canvas.SetColor(255, 0, 255);
    canvas.DrawLine(chip->actDrawX, chip->actDrawY, ActDrawX, actDrawY);
    canvas.SetColor(255, 0, 0);
    canvas.SetAlpha(0.5f);
    canvas.DrawRect(ActDrawX - tileW / 2, actDrawY - tileH / 2, tileW, tileH);
    canvas.SetAlpha(1);
    canvas.SetColor(255, 255, 255);
  } else {
    canvas.SetColor(0, 0, 0);
    for (const float dx : {-1.0f, 1.0f}) {
      for (const float dy : {-1.0f, 1.0f}) canvas.DrawText("N", ActDrawX + dx, actDrawY + dy);
    }
    canvas.SetColor(255, 255, 255);
    canvas.DrawText("N", ActDrawX, actDrawY);
  }
  if (ozn) {
    ResetState(canvas, 0.5f);
    canvas.SetColor(0, 0, 0);
    canvas.DrawRect(ActDrawX - tileW / 2, actDrawY - tileH / 2, tileW, tileH);
    canvas.SetAlpha(1);
    canvas.SetColor(255, 255, 255);
  }
}

void TM3Tile::_drawDebugInfo(int x, int y) {
  TM3Canvas& canvas = M3Env().Canvas();
  ResetState(canvas, 0.5f);
  canvas.SetColor(0, 0, 0);
  canvas.DrawRect(static_cast<float>(x + 30), static_cast<float>(y - 2), 300, 200);
  canvas.SetColor(255, 255, 255);
  canvas.SetAlpha(1);
  float lineY = static_cast<float>(y);
  const float lineX = static_cast<float>(x + 32);
  const auto line = [&](const String& text, int red, int green, int blue, bool reset) {
    canvas.SetColor(red, green, blue);
    canvas.DrawText(text, lineX, lineY);
    if (reset) canvas.SetColor(255, 255, 255);
    lineY += 12;
  };
  const auto flag = [](bool value) { return String::FromInt(value ? 1 : 0); };
  const bool fall = isFreeToChipFall();
  line("isFreeToChipFall() = " + flag(fall), 255, 255, 255, true);
  if (chip) {
    line("     IS CHIP!", 255, 0, 0, true);
  } else {
    line("     NO CHIP!", 0, 255, 0, true);
  }
  if (locked) {
    line("     LOCKED!", 255, 0, 0, true);
  } else {
    line("     UNLOCKED!", 0, 255, 0, true);
  }
  if (td[0]) {
    line("     TD OK!", 0, 255, 0, true);
  } else {
    line("     NO TD!", 255, 255, 255, true);
  }
  line("isFreeToMoveChip() = " + flag(isFreeToMoveChip()), 255, 255, 255, true);
  if (fall) {
    line("     FUNC OK!", 0, 255, 0, true);
  } else {
    line("     FUNC WRONG!", 255, 0, 0, true);
  }
  if (isObstaclesBlocking()) {
    line("     OBSTACLES!", 255, 0, 0, true);
  } else {
    line("     NO OBSTACLES!", 0, 255, 0, true);
  }
  int red = 255;
  int green = 255;
  int blue = 255;
  if (isCreator) {
    line("    IS CREATOR", 255, 255, 255, false);
  } else {
    line("    NO CREATOR", 255, 0, 0, false);
    green = 0;
    blue = 0;
  }
  if (!chip || !myM3Game) return;
  line("isChipAvailableToFall() = " + flag(myM3Game->isChipAvailableToFall(*chip)), red, green,
       blue, true);
  if (myM3Game->isChipAvailableToMove(*chip)) {
    line("     CHIP AVAILABLE TO MOVE!", 0, 255, 0, true);
  } else {
    line("    CHIP UNAVAILABLE TO MOVE!", 255, 0, 0, true);
  }
  if (myM3Game->isTileFreeForFall(r + 1, c)) {
    line("     TILE BELOW FREE!", 0, 255, 0, true);
  } else {
    line("    TILE BELOW NOT FREE", 255, 0, 0, true);
  }
  const int s = chip->state;
  line("CHIP STATE: " + String(s >= 0 && s < 7 ? ChipStateNames[static_cast<std::size_t>(s)] : ""),
       255, 255, 255, true);
  line("CHIP Ady: " + String::FromFloat(chip->ady), 255, 255, 255, true);
}

void TM3Tile::DrawSpecialDebug() {
  _drawDebugInfo(M3Int(ActDrawX), M3Int(actDrawY));
}
