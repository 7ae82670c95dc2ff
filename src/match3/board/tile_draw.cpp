/*
 * Draws a tile's layers, frame pieces, obstacles and debug overlay on the one canvas that M3Env()
 * hands out. The draw() and drawObstacles() methods call CountDrawPosition() before they use
 * ActDrawX and actDrawY, while DrawFrame() and the debug methods take both fields as they stand
 * and so depend on a position computed earlier. Colour, alpha and blend stay on the canvas between
 * calls, so a change in one method can show up in whatever is drawn next. The chip's own picture
 * is not drawn here.
 */
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"

namespace {

// Scale, rotation, blend and colour go back to neutral, because the previous user of the canvas
// may have left other values; just the alpha differs between callers.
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
    // The light-up is a glow added over the base layer: two more passes in Light blend, so Light 1
    // gives alpha 0.35 for each pass and Light 0 skips them. Alpha and blend are put back at the
    // end.
    if (Light != 0) {
      canvas.SetAlpha(Light * 0.35f);
      canvas.SetBlend(M3Blend::Light);
      td[0]->Draw(x, y);
      td[0]->Draw(x, y);
      canvas.SetAlpha(1);
      canvas.SetBlend(M3Blend::Alpha);
    }
  }
  // Drawn last so that it covers the base layer and its glow; Light has no effect on this layer.
  if (td[1]) {
    canvas.SetAlpha(1);
    canvas.SetBlend(M3Blend::Alpha);
    td[1]->Draw(x, y);
  }
}

void TM3Tile::DrawFrame() {
  TM3Canvas& canvas = M3Env().Canvas();
  // Without a game or host there is no fade value to ask for, and the frame is drawn opaque.
  const float alpha = myM3Game && myM3Game->host ? myM3Game->host->FrameA() : 1;
  ResetState(canvas, alpha);
  if (!TM3Game::Frame) return;
  // The tile's own Frame lists piece numbers within the shared image TM3Game::Frame; an empty list
  // draws nothing.
  for (const int piece : Frame) canvas.DrawImage(*TM3Game::Frame, ActDrawX + 1, actDrawY, piece);
}

void TM3Tile::drawObstacles() {
  if (obstacles.empty()) return;
  CountDrawPosition();
  drawObstaclesAt(ActDrawX, actDrawY);
}

void TM3Tile::drawObstaclesAt(float x, float y) {
  // The stack is stored bottom first, so walking it forwards paints the top obstacle over the
  // others.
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
    // The line joins the chip's drawn position to its tile, so it has no length once the chip
    // rests exactly there.
    canvas.DrawLine(chip->actDrawX, chip->actDrawY, ActDrawX, actDrawY);
    canvas.SetColor(255, 0, 0);
    canvas.SetAlpha(0.5f);
    canvas.DrawRect(ActDrawX - tileW / 2, actDrawY - tileH / 2, tileW, tileH);
    canvas.SetAlpha(1);
    canvas.SetColor(255, 255, 255);
  } else {
    canvas.SetColor(0, 0, 0);
    // Four black copies, one pixel off on each diagonal, form an outline for the white letter
    // drawn after them.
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
  struct TShade {
    int red, green, blue;
  };
  static constexpr TShade kWhite{255, 255, 255};
  static constexpr TShade kRed{255, 0, 0};
  static constexpr TShade kGreen{0, 255, 0};
  TM3Canvas& canvas = M3Env().Canvas();
  ResetState(canvas, 0.5f);
  canvas.SetColor(0, 0, 0);
  // The box starts 2 above the first line and is 200 high. The longest listing has 13 lines, the
  // last of them starting 144 below the first, so a few more still fit.
  canvas.DrawRect(static_cast<float>(x + 30), static_cast<float>(y - 2), 300, 200);
  canvas.SetColor(255, 255, 255);
  canvas.SetAlpha(1);
  float lineY = static_cast<float>(y);
  const float lineX = static_cast<float>(x + 32);
  // Each call moves lineY down by 12, so the order of calls is the layout. Since each line sets
  // its own shade, reset matters just for what is drawn after it by other code.
  const auto line = [&](const String& text, TShade shade, bool reset) {
    canvas.SetColor(shade.red, shade.green, shade.blue);
    canvas.DrawText(text, lineX, lineY);
    if (reset) canvas.SetColor(255, 255, 255);
    lineY += 12;
  };
  // One of two lines, each in its own shade, by whether the test holds.
  const auto either = [&](bool holds, const char* yes, TShade yesShade, const char* no,
                          TShade noShade) {
    if (holds) {
      line(yes, yesShade, true);
    } else {
      line(no, noShade, true);
    }
  };
  const auto flag = [](bool value) { return String::FromInt(value ? 1 : 0); };
  const bool fall = isFreeToChipFall();
  line("isFreeToChipFall() = " + flag(fall), kWhite, true);
  either(chip != nullptr, "     IS CHIP!", kRed, "     NO CHIP!", kGreen);
  either(locked, "     LOCKED!", kRed, "     UNLOCKED!", kGreen);
  either(td[0] != nullptr, "     TD OK!", kGreen, "     NO TD!", kWhite);
  line("isFreeToMoveChip() = " + flag(isFreeToMoveChip()), kWhite, true);
  // Shows the fall result from the first line again, not the isFreeToMoveChip() value printed just
  // above.
  either(fall, "     FUNC OK!", kGreen, "     FUNC WRONG!", kRed);
  either(isObstaclesBlocking(), "     OBSTACLES!", kRed, "     NO OBSTACLES!", kGreen);
  // The creator line keeps its shade after it; a non-creator shows its fall line in red too.
  line(isCreator ? "    IS CREATOR" : "    NO CREATOR", isCreator ? kWhite : kRed, false);
  // The remaining five lines read the chip and question the game, so they need both.
  if (!chip || !myM3Game) return;
  line("isChipAvailableToFall() = " + flag(myM3Game->isChipAvailableToFall(*chip)),
       isCreator ? kWhite : kRed, true);
  either(myM3Game->isChipAvailableToMove(*chip), "     CHIP AVAILABLE TO MOVE!", kGreen,
         "    CHIP UNAVAILABLE TO MOVE!", kRed);
  either(myM3Game->isTileFreeForFall(r + 1, c), "     TILE BELOW FREE!", kGreen,
         "    TILE BELOW NOT FREE", kRed);
  const int s = chip->state;
  // A state outside 0 to 6 prints an empty name instead of indexing outside that range.
  line("CHIP STATE: " + String(s >= 0 && s < 7 ? ChipStateNames[static_cast<std::size_t>(s)] : ""),
       kWhite, true);
  line("CHIP Ady: " + String::FromFloat(chip->ady), kWhite, true);
}

void TM3Tile::DrawSpecialDebug() {
  _drawDebugInfo(M3Int(ActDrawX), M3Int(actDrawY));
}
