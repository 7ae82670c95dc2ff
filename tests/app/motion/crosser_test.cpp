#include "app/motion/crosser.h"

#include <gtest/gtest.h>

#include "app/scene/probes.h"
#include "app/scene/scene_fixture.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"
#include "support/temp_folder.h"

namespace {

class Transition : public SceneFixture {
 protected:
  probes::Log log;
  std::shared_ptr<probes::TProbeScreen> oldScreen = probes::MakeScreen("Old", &log);
  std::shared_ptr<probes::TProbeScreen> newScreen = probes::MakeScreen("MainMenu", &log);
  void SetUp() override {
    SceneFixture::SetUp();
    Crosser = std::make_shared<TCrosser>();
    ClearCurrentTip = [this] { log.push_back("tip cleared"); };
    Control::SetStartScreen(oldScreen);
  }
  void TearDown() override {
    ClearCurrentTip = nullptr;
    Crosser = nullptr;
    SceneFixture::TearDown();
  }
  // One frame as the controller runs it, without the system update.
  void Frame() {
    delta = 1;  // as the frame timing sets it; the switch restarts it at 0
    Control::CurrScreen->Update();
    Control::CurrScreen->Draw();
    Control::Interface();
  }
};

}  // namespace

TEST_F(Transition, ClosesSwitchesAndOpensOnThePreparedScreen) {
  testing::internal::CaptureStdout();
  CrossToScreen(newScreen, [this] { log.push_back("callback"); });
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Changing to: MainMenu\n"),
            std::string::npos);
  EXPECT_EQ(Control::CurrScreen, Crosser);
  EXPECT_TRUE(log.empty());  // nothing runs at the start

  int frames = 0;
  while (Crosser->CrossState == 0) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 52);  // 51 steps of 0.02 reach 1; the switch runs on the next update
  probes::Log expected(51, "Old:draw");
  expected.insert(expected.end(),
                  {"Old:leave", "callback", "MainMenu:prepare", "tip cleared", "MainMenu:draw"});
  // The frame that switches draws the new screen under the opening iris.
  expected.push_back("MainMenu:draw");
  EXPECT_EQ(log, expected);
  EXPECT_LE(Crosser->Per, 0.02f);  // the opening starts from the restarted delta

  log.clear();
  while (Control::CurrScreen == Crosser) Frame();
  EXPECT_EQ(Control::CurrScreen, newScreen);
  EXPECT_EQ(std::count(log.begin(), log.end(), "MainMenu:prepare"), 0);  // not again
  EXPECT_EQ(oldScreen->updates + newScreen->updates, 0);  // neither updated meanwhile
  // Input reaches the new screen only from the frame in which it became current.
  EXPECT_EQ(oldScreen->interfaces, 0);
  EXPECT_EQ(newScreen->interfaces, 1);
}

TEST_F(Transition, TheRingAndTheIrisComeBackWithThePicturesOfTheScreenEntered) {
  TempFolder folder;
  const String file((folder.Root() / "ring.png").string().c_str());
  ASSERT_TRUE(SavePixmapPNG(TPixmap(32, 32), file));
  TCrosser::Circle = LoadImage(file);
  TCrosser::Dark = LoadImage(file);
  CrossToScreen(newScreen, nullptr);
  while (Crosser->Per < 1) Frame();
  Crosser->Update();  // the switch, before the frame that opens on the new screen is drawn
  ASSERT_EQ(Crosser->CrossState, TCrosser::kOpening);
  // The opening draws them at once: they are on the pages already, not read in mid-frame.
  EXPECT_TRUE(TCrosser::Circle->Resident());
  EXPECT_TRUE(TCrosser::Dark->Resident());
  TCrosser::Circle = nullptr;
  TCrosser::Dark = nullptr;
}

TEST_F(Transition, WithoutPreparationOrCallbackTheSwitchOnlyLeaves) {
  CrossToScreenNoPrepare(newScreen, nullptr);
  while (Crosser->CrossState == 0) Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "MainMenu:prepare"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Old:leave"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "tip cleared"), 1);
}

TEST_F(Transition, TheIrisClosesToBlackOverTheWholeCanvas) {
  CrossToScreen(newScreen, nullptr);
  Crosser->Per = 1;
  Recorder().ClearCalls();
  Crosser->Draw();
  // At s = 0 the left and right black rectangles meet and cover the canvas from x -172 on.
  std::vector<TDrawCall> sides;
  for (const auto& call : Recorder().Calls()) {
    if (call.kind == TDrawCall::Kind::Rect && call.y == -1 && call.height == 768) {
      sides.push_back(call);
      EXPECT_EQ(call.state.red, 0);
    }
  }
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_FLOAT_EQ(sides[0].x, -172);
  EXPECT_GE(sides[0].x + sides[0].width, sides[1].x);
  EXPECT_FLOAT_EQ(sides[1].x + sides[1].width, 1366);
}
