/*
 * Sends the tiles of the board on their flights at the start, the win and the loss of a level. A
 * sequence passes a small function to the grid walk, which calls it with a tile, its line and its
 * running number; from these the function works out a path and a delay and hands them to the entry
 * or exit helper. `Level` must be set before a sequence is called.
 */
#include <functional>

#include "level/flying/fly_tile.h"
#include "level/screen/main_game.h"
#include "match3/board/tile.h"
#include "match3/level/level.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

// The eight entry and exit sequences launch one flight per grid cell, all in one frame; they
// differ only in the order of the cells, the path of a cell and its delay.

namespace {

// The first word names the outer loop and the rest the direction of the rows; columns run from 0
// upwards in all four orders.
enum class Order { ColumnsTopDown, RowsBottomUp, RowsTopDown, ColumnsBottomUp };

/// Visits every cell once in the order, with its place in the walk: the row or column index
/// (counted in walk order) and the running count of cells.
void VisitCells(
    const TM3Level& level, Order order,
    const std::function<void(const std::shared_ptr<TM3Tile>&, int line, int n)>& visit) {
  int n = 0;
  const bool byColumns = order == Order::ColumnsTopDown || order == Order::ColumnsBottomUp;
  // On a grid of 8 rows and 10 columns, a walk by columns has 10 lines of 8 cells and a walk by
  // rows 8 lines of 10.
  const int lines = byColumns ? level.cols : level.rows;
  const int across = byColumns ? level.rows : level.cols;
  for (int line = 0; line < lines; ++line) {
    for (int k = 0; k < across; ++k) {
      int r = 0;
      int c = 0;
      switch (order) {
        case Order::ColumnsTopDown:
          c = line;
          r = k;
          break;
        case Order::ColumnsBottomUp:
          c = line;
          // With 8 rows, k = 0 gives row 7 and k = 7 gives row 0.
          r = level.rows - 1 - k;
          break;
        case Order::RowsBottomUp:
          r = level.rows - 1 - line;
          c = k;
          break;
        case Order::RowsTopDown:
          r = line;
          c = k;
          break;
      }
      // The count goes up after the call, so the first cell gets 0 and has no extra delay. The
      // visitors read the tile's position without a test, so every cell needs a tile.
      visit(level.At(r, c), line, n++);
    }
  }
}

/// An entry flight from the start to the cell's place, fading in and growing, linear along its
/// path and given back to the board on landing.
void FlyIn(const std::shared_ptr<TM3Tile>& tile, float sx, float sy, float c1x, float c1y,
           float c2x, float c2y, int delay, int time) {
  const auto flight = CreateM3FlyingTile(tile, {.x1 = Int(sx),
                                                .y1 = Int(sy),
                                                .x2 = Int(tile->ActDrawX),
                                                .y2 = Int(tile->actDrawY),
                                                .mx1 = Int(c1x),
                                                .my1 = Int(c1y),
                                                .mx2 = Int(c2x),
                                                .my2 = Int(c2y),
                                                .delay = delay,
                                                .flyTime = time,
                                                .startA = 0,
                                                .endA = 1,
                                                .startRot = 0,
                                                .endRot = 0,
                                                .startS = 0,
                                                .endS = 1});
  flight->isSin = false;
}

/// The same on a straight path, with the controls at a third and two thirds of the way.
void FlyInStraight(const std::shared_ptr<TM3Tile>& tile, float sx, float sy, int delay, int time) {
  const float ex = tile->ActDrawX;
  const float ey = tile->actDrawY;
  // From x = 100 to x = 400 the controls lie at 199 and 298.
  FlyIn(tile, sx, sy, sx + (ex - sx) * 0.33f, sy + (ey - sy) * 0.33f, sx + (ex - sx) * 0.66f,
        sy + (ey - sy) * 0.66f, delay, time);
}

/// An exit flight from the cell's place: it fades out, turns a quarter and is kept.
void FlyOff(const std::shared_ptr<TM3Tile>& tile, float ex, float ey, float c1x, float c1y,
            float c2x, float c2y, int delay) {
  const float x = tile->ActDrawX;
  const float y = tile->actDrawY;
  const auto flight = CreateM3FlyingTile(tile, {.x1 = Int(x),
                                                .y1 = Int(y),
                                                .x2 = Int(ex),
                                                .y2 = Int(ey),
                                                .mx1 = Int(c1x),
                                                .my1 = Int(c1y),
                                                .mx2 = Int(c2x),
                                                .my2 = Int(c2y),
                                                .delay = delay,
                                                .flyTime = 2000,
                                                .startA = 1,
                                                .endA = 0,
                                                .startRot = 0,
                                                .endRot = -90,
                                                .startS = 1,
                                                .endS = 1});
  flight->DontDestroy = true;
}

// Wins wait this long before the first tile leaves. On an 8 by 8 board the last tile, n = 63,
// starts at 1100 + 630 = 1730 and ends its flight at 3730.
constexpr int kWinFirstDelay = 1100;

}  // namespace

void TMainGame::Begin_One() {
  VisitCells(*Level, Order::ColumnsTopDown, [](const auto& tile, int, int n) {
    // Every tile starts at the same x on the right, at a random height.
    const float sx = 1500;
    const float sy = static_cast<float>(Rand(0, 768));
    const float dx = tile->ActDrawX - sx;
    const float dy = tile->actDrawY - sy;
    // The fractions for x and y are drawn apart, which bends the path away from the straight line.
    // For a tile at x = 500, dx is -1000, so the first control falls between 1400 and 1100 and the
    // second between 900 and 600.
    const float c1x = sx + dx * Rnd(0.1f, 0.4f);
    const float c1y = sy + dy * Rnd(0.1f, 0.4f);
    const float c2x = sx + dx * Rnd(0.6f, 0.9f);
    const float c2y = sy + dy * Rnd(0.6f, 0.9f);
    FlyIn(tile, sx, sy, c1x, c1y, c2x, c2y, 15 * n, 1000);
  });
}

void TMainGame::Begin_Two() {
  VisitCells(*Level, Order::RowsBottomUp, [](const auto& tile, int, int n) {
    // Each tile drops straight down from 768 above its place, 10 after the one before it; on an 8
    // by 8 board the last starts at 630 and lands at 1380.
    FlyInStraight(tile, tile->ActDrawX, tile->actDrawY - 768, 10 * n, 750);
  });
}

void TMainGame::Begin_Three() {
  VisitCells(*Level, Order::RowsBottomUp, [](const auto& tile, int line, int) {
    FlyInStraight(tile, tile->ActDrawX, tile->actDrawY - 768, 250 * line + Rand(0, 250), 750);
  });
}

void TMainGame::Begin_Four() {
  VisitCells(*Level, Order::RowsBottomUp, [](const auto& tile, int line, int) {
    const float side = line % 2 == 0 ? 1366 : -1366;
    FlyInStraight(tile, tile->ActDrawX + side, tile->actDrawY, 75 * line, 1500);
  });
}

void TMainGame::Begin_Five() {
  VisitCells(*Level, Order::ColumnsBottomUp, [](const auto& tile, int line, int) {
    // Even columns rise from below and odd ones drop from above. Only the line is used here, so
    // the order inside a column affects just the order in which the flights are made.
    const float side = line % 2 == 0 ? 768 : -768;
    FlyInStraight(tile, tile->ActDrawX, tile->actDrawY + side, 75 * line, 1500);
  });
}

void TMainGame::Win_One() {
  VisitCells(*Level, Order::RowsTopDown, [](const auto& tile, int, int n) {
    const float x = tile->ActDrawX;
    const float y = tile->actDrawY;
    // The first control is straight above the tile and the second far left at its own height, so
    // the path sets off upwards and then sweeps left. A tile at (500, 400) has controls (500,
    // -112) and (-866, 400) and ends at (-866, -112).
    FlyOff(tile, x - 1366, y - 512, x, y - 512, x - 1366, y, kWinFirstDelay + 10 * n);
  });
}

void TMainGame::Win_Two() {
  VisitCells(*Level, Order::RowsBottomUp, [](const auto& tile, int, int n) {
    const float x = tile->ActDrawX;
    const float y = tile->actDrawY;
    // The side is drawn once per tile and used for both the end and the second control, so the
    // path does not turn back on itself.
    const float ex = Rand(0, 1) == 1 ? x + 1366 : x - 1366;
    FlyOff(tile, ex, y + 512, x, y + 512, ex, y, kWinFirstDelay + 10 * n);
  });
}

void TMainGame::Win_Three() {
  VisitCells(*Level, Order::RowsBottomUp, [](const auto& tile, int, int n) {
    const float x = tile->ActDrawX;
    const float y = tile->actDrawY;
    // Both controls keep the tile's own x, so the random drift of up to 128 shows only towards the
    // end of the fall.
    FlyOff(tile, x + static_cast<float>(Rand(-128, 128)), y + 768, x, y, x, y + 768,
           kWinFirstDelay + 10 * n);
  });
}

void TMainGame::LoseFlyOff() {
  VisitCells(*Level, Order::RowsBottomUp, [](const auto& tile, int, int n) {
    const float y = tile->actDrawY;
    // The drift goes into the end and both controls, so the tile moves sideways early and then
    // falls. With a step of 1 per cell, tile 63 starts at 163 and the board drops nearly as one.
    const float ex = tile->ActDrawX + static_cast<float>(Rand(-128, 128));
    FlyOff(tile, ex, y + 768, ex, y, ex, y + 768, 100 + n);
  });
}
