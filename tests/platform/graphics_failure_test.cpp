/*
 * Names a video driver that does not exist and checks that the desktop size falls back to 640 by
 * 480 and that opening a window throws ProgramExit with a cause.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/failure.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"

namespace {

TEST(GraphicsFailure, NoDisplayEndsTheProgramWithItsCause) {
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  UseDrawBackend(nullptr);
  EXPECT_EQ(DesktopWidth(), 640);
  EXPECT_EQ(DesktopHeight(), 480);
  try {
    Graphics(1024, 768, false);
    ADD_FAILURE() << "the mode opened without a display";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.Status(), 1);
    EXPECT_NE(exit.Cause().ToUtf8().find("display"), std::string::npos) << exit.what();
  }
  EXPECT_FALSE(GraphicsOpen());
  // The variable holds for the whole process, so later tests need a usable driver again.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  UseDrawBackend(nullptr);
}

}  // namespace
