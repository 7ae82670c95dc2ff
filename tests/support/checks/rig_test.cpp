/*
 * Checks the rig against small programs that draw, flip and read input. The script runs inside
 * Flip, so input fed at frame n is read by the program's code just after that flip, before the
 * next picture is drawn. The cases cover the clock step, the ways a run can end, typed text, and
 * pixels read back from an offscreen frame.
 */
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/failure.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "support/rig.h"

namespace {

/// A small program in the game's manner: a loop that draws, flips and reads input until a
/// key or a quit request ends it.
void Program() {
  Graphics(1366, 768, false);
  int frames = 0;
  while (true) {
    Cls();
    SetColor(255, 255, 255);
    DrawRect(static_cast<float>(frames), 0, 10, 10);
    Flip();
    ++frames;
    if (AppTerminate()) EndProgram();
    if (KeyHit(Key::Escape)) Fail("escape was pressed");
    if (MouseDown(kMouseLeft) && MouseX() == 700) return;
  }
}

TEST(Rig, RunsTheScriptAtEachFlipUnderTheSteppedClock) {
  TRig rig({.drawing = TRigOptions::Drawing::Recorded});
  std::vector<int> times;
  const auto outcome = rig.Run(Program, [&](TRig& r, int frame) {
    times.push_back(MilliSecs());
    if (frame == 30) r.Stop();
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::StoppedByScript);
  EXPECT_EQ(outcome.frames, 30);
  ASSERT_EQ(times.size(), 30u);
  // 29 steps of 1/60 s make 483.3 ms; the integer division gives 483, and the whole-millisecond
  // readings lie one further apart, at 484.
  EXPECT_EQ(times[29] - times[0], 29 * 1000 / 60 + 1);
  // The last frame shown drew its square one pixel further right.
  const auto last = rig.LastFrameCalls();
  // The two calls are the Cls and the rectangle; SetColor adds no entry of its own. The counter
  // starts at 0, so the 30th flip shows x = 29.
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[1].kind, TDrawCall::Kind::Rect);
  EXPECT_EQ(last[1].x, 29);
}

TEST(Rig, ReportsHowTheProgramEnded) {
  struct Case {
    std::function<void(TRig&)> act;
    TRunOutcome::End end;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {[](TRig& r) { r.RequestQuit(); }, TRunOutcome::End::Exited, 0, ""},
      {[](TRig& r) { r.Tap(Key::Escape); }, TRunOutcome::End::Exited, 1, "escape was pressed"},
      {[](TRig& r) { r.Click(700, 10); }, TRunOutcome::End::Returned, 0, ""},
      {[](TRig&) {}, TRunOutcome::End::FrameLimit, 0, ""},
  };
  for (const auto& c : cases) {
    TRig rig({.maxFrames = 50});
    // Acting once at frame 5 leaves the idle case to run past maxFrames. The click is pressed and
    // released before the program looks, yet MouseDown has to report it for that case to return.
    const auto outcome = rig.Run(Program, [&](TRig& r, int frame) {
      if (frame == 5) c.act(r);
    });
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.message, String(c.message));
  }
}

TEST(Rig, TypedTextArrivesAsCharactersAndKeyHits) {
  TRig rig;
  String typed;
  int returns = 0;
  rig.Run(
      [&] {
        Graphics(640, 480, false);
        for (int i = 0; i < 4; ++i) {
          Flip();
          // KeyHit is added up over four frames, so a Return reported twice would give 2 and fail
          // the test.
          returns += KeyHit(Key::Return);
          while (const int unit = GetChar()) typed = typed + String::FromCode(unit);
        }
      },
      [](TRig& r, int frame) {
        if (frame == 1) r.Type("Al b\r");
      });
  EXPECT_EQ(typed, String("Al b") + String::FromCode(13));
  EXPECT_EQ(returns, 1);
}

TEST(Rig, DrawsOffscreenWithOpenGLForScreenshots) {
  TRig rig({.drawing = TRigOptions::Drawing::OpenGL});
  TPixmapPtr shot;
  rig.Run(
      [] {
        Graphics(320, 240, false);
        SetClsColor(0, 0, 80);
        Cls();
        SetColor(255, 0, 0);
        DrawRect(100, 100, 20, 20);
        Flip();
      },
      [&](TRig& r, int) { shot = r.Screenshot(); });
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Width(), 320);
  // Pixels read as alpha, red, green, blue from the top byte down: the square is opaque red, and
  // the clear colour's blue of 80 is 0x50.
  EXPECT_EQ(shot->ReadPixel(110, 110), 0xffff0000u);
  EXPECT_EQ(shot->ReadPixel(10, 10), 0xff000050u);
}

}  // namespace
