#include "app/debug/debug.h"

#include <gtest/gtest.h>

#include "app/scene/scene_fixture.h"
#include "platform/graphics/draw.h"

class DebugDrawing : public SceneFixture {};

TEST_F(DebugDrawing, TextIsOutlinedInBlackAndGivesTheColourBack) {
  SetColor(1, 2, 3);
  Recorder().ClearCalls();
  DrawDebugText("NO CURR SCREEN SET!", 10, 10, 1);
  const auto& calls = Recorder().Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_FLOAT_EQ(calls[0].x, 9);
  EXPECT_EQ(calls[0].state.red, 0);
  EXPECT_FLOAT_EQ(calls[4].x, 10);
  EXPECT_EQ(calls[4].state.red, 255);
  EXPECT_EQ(calls[4].state.green, 0);
  int r = 0, g = 0, b = 0;
  GetColor(r, g, b);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(b, 3);
  // An index outside the palette leaves the outline's black; the point is all black.
  Recorder().ClearCalls();
  DrawDebugPoint(50, 50, 9);
  ASSERT_EQ(Recorder().Calls().size(), 2u);
  EXPECT_FLOAT_EQ(Recorder().Calls()[0].x, 45);
  EXPECT_FLOAT_EQ(Recorder().Calls()[0].width, 10);
  EXPECT_EQ(Recorder().Calls()[1].state.red, 0);
  // One saved slot: two pushes and one pop give the second colour.
  SetColor(7, 7, 7);
  DebugPushColor();
  SetColor(8, 8, 8);
  DebugPushColor();
  SetColor(0, 0, 0);
  DebugPopColor();
  GetColor(r, g, b);
  EXPECT_EQ(r, 8);
  testing::internal::CaptureStdout();
  PrintDebug("");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "> \n");
}
