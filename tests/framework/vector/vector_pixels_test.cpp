#include <gtest/gtest.h>

#include "framework/vector/vector_anim_draw.h"
#include "framework/vector/vector_obj.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "support/temp_folder.h"

// A small puppet is saved, loaded again and drawn mid-animation by real OpenGL offscreen: its
// body and its swung arm land where the poses put them. The picture is kept in the build folder.
TEST(VectorPixels, ALoadedPuppetDrawsMidAnimation) {
  UseDrawBackend(nullptr);
  Graphics(200, 200, false);
  SetDrawState(TDrawState{});
  SetClsColor(20, 20, 20);
  Cls();
  TempFolder folder;
  const auto save = [&](const std::string& file, std::uint32_t argb, int w, int h) {
    TPixmap pixels(w, h);
    pixels.Fill(argb);
    SavePixmapPNG(pixels, folder.Path(file));
    return LoadAVOImage(folder.Path(file), 1);
  };
  {
    const auto object = CreateAVO();
    object->AddImage(save("body.png", 0xFFE04040, 40, 40));
    object->AddImage(save("arm.png", 0xFF40E040, 60, 10));
    object->GetState(0)->n = 0;
    object->GetState(0)->hx = 20;
    object->GetState(0)->hy = 20;
    const auto arm = CreateAVOVector(20, 0);
    arm->GetState(0)->n = 1;
    arm->GetState(0)->hx = 0;
    arm->GetState(0)->hy = 5;
    object->AddVector(arm);
    object->AddNewState();
    arm->GetState(1)->Angle = 90;  // the arm swings down
    auto swing = CreateVectorAnim("swing");
    swing->AddStep(CreateVectorAnimStep(arm->GetState(0), 0, 0));
    swing->AddStep(CreateVectorAnimStep(arm->GetState(1), 1, 1));
    object->AddAnim(swing);
    SaveAVO(*object, folder.Path("puppet"));
  }
  const auto puppet = LoadAVO(folder.Path("puppet/"), 0);
  ASSERT_NE(puppet, nullptr);
  DrawAVOAnim(*puppet, "swing", 1, 100, 100);
  const auto shot = GrabPixmap(0, 0, 200, 200);
  const auto rgb = [&](int x, int y) { return shot->ReadPixel(x, y) & 0xFFFFFF; };
  EXPECT_EQ(rgb(100, 100), 0xE04040u);  // the body centred on the point
  EXPECT_EQ(rgb(100, 150), 0x40E040u);  // the arm hangs below it
  EXPECT_EQ(rgb(150, 100), 0x141414u);  // and no longer points right
  EndGraphics();
}
