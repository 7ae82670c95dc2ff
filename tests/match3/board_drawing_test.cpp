/*
 * Checks what the board draws by swapping the environment's canvas for one that records pictures,
 * texts and lines instead of showing them. Each test points the environment back at its null
 * canvas before it ends.
 */
#include <gtest/gtest.h>

#include "match3/support/test_board.h"

TEST(BoardDrawing, AChainDrawsAHighlightPerChipAndALineBetweenEachTwo) {
  TestBoard board{"1 2 1", "3 1 4"};
  TRecordingCanvas canvas;
  board.env.canvas = &canvas;
  for (const int mode : {1, 0}) {
    board.game.MatchType = mode;
    board.game.chainList->Clear();
    // These three cells all hold kind 1 and touch diagonally, so in mode 1 the chain gives three
    // highlights and 3 - 1 = 2 lines; mode 0 draws neither.
    for (const TCell cell : {TCell{0, 0}, TCell{0, 2}, TCell{1, 1}}) {
      board.game.chainList->AddLast(board.Chip(cell));
    }
    canvas.draws.clear();
    canvas.lines = 0;
    board.game.draw();
    int lights = 0;
    for (const auto& draw : canvas.draws) lights += draw.blend == M3Blend::Light ? 1 : 0;
    EXPECT_EQ(lights, mode == 1 ? 3 : 0) << mode;
    EXPECT_EQ(canvas.lines, mode == 1 ? 2 : 0) << mode;
  }
  // The recording canvas was declared after the board and is destroyed first, so the board must
  // not keep a pointer to it.
  board.env.canvas = &board.env.nullCanvas;
}

TEST(BoardDrawing, TheStatePanelHasEightLinesAndThirteenWithAChip) {
  TestBoard board{"1 _"};
  TRecordingCanvas canvas;
  board.env.canvas = &canvas;
  board.Tile({0, 1})->DrawSpecialDebug();
  EXPECT_EQ(canvas.texts.size(), 8u);
  canvas.texts.clear();
  board.Tile({0, 0})->DrawSpecialDebug();
  ASSERT_EQ(canvas.texts.size(), 13u);
  EXPECT_EQ(canvas.texts[11], "CHIP STATE: NOTHING");
  board.Tile({0, 0})->PrintState();
  EXPECT_EQ(board.env.lines.back(), "TILE: 0  - CHIP: NOTHING  ADY: 0.00000000  CHIP ID: 1");
  board.env.canvas = &board.env.nullCanvas;
}

TEST(BoardDrawing, LayersBorderChipsAndObstaclesAreDrawnInPassesOverTheGrid) {
  TestBoard board{"1# 2"};
  TRecordingCanvas canvas;
  board.env.canvas = &canvas;
  TM3Game::Frame = M3LoadAnimImg("border.png", 72, 72, 24);
  board.game.draw();
  std::vector<String> order;
  for (const auto& draw : canvas.draws) {
    // Repeated draws of one picture collapse into one entry, so the list shows the passes.
    if (order.empty() || order.back() != draw.what) order.push_back(draw.what);
  }
  EXPECT_EQ(order, (std::vector<String>{"/data/gfx/Match3/Tiles/Cleared.png", "border.png",
                                        "c1.png", "c2.png", "a.png"}));
  TM3Game::Frame = nullptr;
  board.env.canvas = &board.env.nullCanvas;
}
