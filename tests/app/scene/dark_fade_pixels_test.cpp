#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/system/delta_time.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "support/rig.h"

namespace {

// A white screen, and a window that is one red square.
class TWhiteScreen : public TScreen {
 public:
  void OnDraw() override {
    SetColor(255, 255, 255);
    DrawRect(0, 0, 1024, 768);
  }
};

class TRedSquare : public TPopUp {
 public:
  void OnDraw() override {
    SetColor(255, 0, 0);
    DrawRect(500, 300, 40, 40);
  }
};

int Red(std::uint32_t argb) {
  return static_cast<int>((argb >> 16) & 0xff);
}
int Green(std::uint32_t argb) {
  return static_cast<int>((argb >> 8) & 0xff);
}

}  // namespace

TEST(DarkFadePixels, AShownWindowHalvesTheScreenUnderItAndStaysBright) {
  TRig rig({.drawing = TRigOptions::Drawing::OpenGL});
  delta = 1;
  mouse = std::make_shared<TMouse>();
  if (!deltaTime) deltaTime = TDeltaTime::Create(60);
  auto screen = std::make_shared<TWhiteScreen>();
  auto window = std::make_shared<TRedSquare>();
  Control::SetStartScreen(screen);
  TPixmapPtr before, shown, after;
  const auto shoot = [&](TRig& r) {
    Cls();
    screen->Draw();  // after the flip the back buffer is undefined: draw again to look
    return r.Screenshot();
  };
  rig.Run(
      [] {
        Graphics(1024, 768, false);
        Control::MainLoop();
      },
      [&](TRig& r, int frame) {
        if (frame == 1) {
          before = shoot(r);
          window->Show();
        }
        if (frame == 30) {
          shown = shoot(r);
          window->Hide();
        }
        if (frame == 60) {
          after = shoot(r);
          r.Stop();
        }
      });
  Control::SetStartScreen(nullptr);
  ASSERT_TRUE(before && shown && after);
  EXPECT_EQ(Red(before->ReadPixel(100, 100)), 255);
  EXPECT_NEAR(Red(shown->ReadPixel(100, 100)), 128, 2);  // the fade is at most half dark
  EXPECT_NEAR(Green(shown->ReadPixel(100, 100)), 128, 2);
  EXPECT_EQ(Red(shown->ReadPixel(510, 310)), 255);  // the window is drawn over the fade
  EXPECT_EQ(Green(shown->ReadPixel(510, 310)), 0);
  EXPECT_EQ(Red(after->ReadPixel(100, 100)), 255);  // and the fade is gone again
  EXPECT_EQ(Green(after->ReadPixel(510, 310)), 255);
}
