#include <gtest/gtest.h>

#include "app/scripts/gui.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "support/temp_folder.h"

// A small script screen is read, hovered, clicked and drawn by real OpenGL offscreen, and its
// Lua hook runs: the hovered button shows its "OVER" colour, the other its standard one. The
// picture is kept in the build folder.
TEST(ScriptPixels, AHoveredScriptButtonShowsItsOverLook) {
  UseDrawBackend(nullptr);
  Graphics(240, 120, false);
  SetDrawState(TDrawState{});
  SetClsColor(30, 30, 30);
  Cls();
  TempFolder folder;
  bDir = folder.Path("x").Left(folder.Path("x").Length() - 1);
  TPixmap white(80, 40);
  white.Fill(0xFFFFFFFF);
  SavePixmapPNG(white, folder.Path("button.png"));
  folder.Write("hook.lua", "function start() greeting = 'ready' end\n");
  folder.Write("screen.txt",
               "PROPCLASS Button {\n GFX = button.png\n RGB = \"60 60 200\"\n}\n"
               "OBJECT Play {\n PROPCLASS = Button\n POSITION = \"20 40\"\n TXT = Play\n"
               " TEXTRGB = \"20 20 20\"\n"
               " OVER { RGB = \"240 200 40\" }\n}\n"
               "OBJECT Quit {\n PROPCLASS = Button\n POSITION = \"140 40\"\n"
               " OVER { RGB = \"240 40 40\" }\n}\n"
               "LUASCRIPT " +
                   folder.Path("hook.lua").ToUtf8() +
                   " \n"
                   "OBJECT end {\n}\n");
  const auto gui = LoadGui(folder.Path("screen.txt"), 0);
  ASSERT_NE(gui->luaObject, nullptr);
  EXPECT_EQ(gui->luaObject->GetString("greeting"), String("ready"));

  delta = 1;
  mouse = std::make_shared<TMouse>();
  mouse->x = 60;
  mouse->y = 60;
  mouse->leftPressed = 1;
  gui->update();
  mouse->leftPressed = 0;
  gui->update();
  EXPECT_EQ(gui->clickedItem("play"), 1);
  EXPECT_EQ(gui->overItem("PLAY"), 1);
  gui->draw();
  const auto shot = GrabPixmap(0, 0, 240, 120);
  SavePixmapPNG(*shot, "script_screen.png");
  const auto rgb = [&](int x, int y) { return shot->ReadPixel(x, y) & 0xFFFFFF; };
  EXPECT_EQ(rgb(24, 44), 0xF0C828u);   // Play, hovered
  EXPECT_EQ(rgb(144, 44), 0x3C3CC8u);  // Quit, standard
  // Its caption is drawn dark over the middle of the button.
  int dark = 0;
  for (int x = 40; x < 80; ++x) dark += rgb(x, 60) == 0x141414u;
  EXPECT_GT(dark, 0);
  EXPECT_EQ(rgb(120, 10), 0x1E1E1Eu);  // the background between them
  EndGraphics();
}
