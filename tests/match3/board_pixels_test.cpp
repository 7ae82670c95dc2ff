/*
 * Renders a level with real picture files and reads pixels back, then plays one swap on the same
 * board and stops it mid-animation. The source folder from the environment supplies the pictures
 * and receives both PNG files. The border image, the chip light and the fantom list outlive the
 * game object, so the test empties them before it closes the graphics.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"
#include "match3/support/m3_canvas.h"
#include "match3/support/test_env.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "support/rcm_text.h"

namespace {

// Five rows of six cells, matching the size line. A cell of "0" is a hole, and the one in row 0,
// column 0 is read back below as a black pixel.
const char* kPictureLevel = R"(level {
 data {
  availableChips = "1 2 3 4 5 6"
  size = 5, 6
 }
 tile {
  row0 = "0", "1 1", "1 2", "1 3", "1 4", "0"
  row1 = "1 5", "3 6 1", "2 1", "3 2 3", "1 3", "1 4"
  row2 = "1 6", "2 101", "1 102 2", "2 103", "1 5", "2 6"
  row3 = "1 1", "1 2", "0", "1 3", "3 4", "1 5"
  row4 = "2 6", "1 1", "1 2", "1 3", "1 4", "1 5"
 }
}
)";

}  // namespace

// Draws a board of the shipped pictures into an offscreen window: its layers, border, chips and
// obstacles all land where their cells are. The picture is kept in the build folder.
TEST(BoardPixels, TheShippedPicturesDrawTheBoard) {
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  ASSERT_TRUE(source);
  UseDrawBackend(nullptr);
  Graphics(420, 340, false);
  SetDrawState(TDrawState{});
  SetClsColor(0, 0, 0);
  Cls();
  bDir = String(source) + "/assets/";
  TM3Game game;
  const String folder = bDir + "data/Match3Engine/";
  game.LoadM3Settings(folder + "settings.txt");
  game.LoadM3Tiles(folder + "tiles.txt", false, true);
  game.LoadM3Chips(folder + "chips.txt", false, true);
  game.LoadM3Obstacles(folder + "obstacles.txt", false, true);
  TM3Game::Frame = M3LoadAnimImg(bDir + "gfx/Match3/BoardBorder.png", 72, 72, 24);
  M3MidHandleImg(*TM3Game::Frame);
  const auto level = CreateM3LevelFrom(*RCMFileFromText(kPictureLevel), &game, 1);
  game.SetLevel(level);
  game.MoveLevelCenterToPosition(210, 170);
  game.draw();
  const auto shot = GrabPixmap(0, 0, 420, 340);
  SavePixmapPNG(*shot, String(source) + "/build/match3_board.png");
  // A chip's centre is drawn; a hole at the top left corner stays black.
  const auto centre = level->At(2, 2);
  // The mask drops the alpha byte, so only the colour is compared with the black of Cls.
  EXPECT_NE(
      shot->ReadPixel(static_cast<int>(centre->ActDrawX), static_cast<int>(centre->actDrawY)) &
          0xffffff,
      0u);
  const auto hole = level->At(0, 0);
  EXPECT_EQ(shot->ReadPixel(static_cast<int>(hole->ActDrawX), static_cast<int>(hole->actDrawY)) &
                0xffffff,
            0u);

  // Mid-play: a swap that lines up six makes a lightning while five fantoms spiral into it.
  delta = 1;
  TTestHost host;
  game.host = &host;
  TM3Chip::ChipLight = M3LoadImg2(bDir + "gfx/gui/mainGame/ChipLight.png", -1, false, true);
  M3MidHandleImg(*TM3Chip::ChipLight);
  // Row 4 gets kind 1 everywhere but column 4, which gets kind 2 with a kind 1 chip right above
  // it. Swapping those two closes the gap and makes a run of six.
  for (const int c : {0, 1, 2, 3, 5}) level->At(4, c)->SetChip(game.CreateChipById(1));
  level->At(4, 4)->SetChip(game.CreateChipById(2));
  level->At(3, 4)->SetChip(game.CreateChipById(1));
  game.SwapTiles(level->At(3, 4), level->At(4, 4));
  for (int frame = 0; frame < 42; ++frame) {
    Cls();
    game.update();
    game.draw();
    DrawChipFantoms();
    host.Draw();
  }
  SavePixmapPNG(*GrabPixmap(0, 0, 420, 340), String(source) + "/build/match3_board_play.png");
  // After 42 frames the effect is still under way: of the six matched chips one stays as the seat
  // of the power-up and five fly as fantoms. The lightning is therefore expected in NextCD, the
  // kind the chip is about to take.
  EXPECT_EQ(ChipFantomsList.Count(), 5);
  EXPECT_EQ(level->At(4, 4)->chip->NextCD, game.GetChipDataById(TM3ChipData::kLightning));
  TM3Chip::ChipLight = nullptr;
  TM3Game::Frame = nullptr;
  ChipFantomsList.Clear();
  level->Free();
  EndGraphics();
}
