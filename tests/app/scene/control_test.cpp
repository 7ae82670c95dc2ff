/*
 * Checks how the controller finds, prepares and switches screens, and what it draws when there is
 * none. Hooks write to a shared log, which shows both their order and their absence. The picture
 * tests draw under a screen's scope, which ties a picture to that screen, and then look at which
 * pictures are still on the pages once another screen has been prepared.
 */
#include <gtest/gtest.h>

#include "app/scene/control.h"
#include "app/scene/probes.h"
#include "app/scene/scene_fixture.h"
#include "platform/gfx/page_set.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"
#include "support/temp_folder.h"

using probes::Log;
using probes::MakePopUp;
using probes::MakeScreen;
using probes::PressedButton;

class Controller : public SceneFixture {};

TEST_F(Controller, ScreensAreFoundByNameIgnoringCaseFirstRegisteredFirst) {
  Log log;
  auto menu = MakeScreen("", &log);
  menu->Init(2, "CtlMainMenu", true);
  // Differs from the first screen only in case, so either spelling must give the one registered
  // earlier.
  auto twin = MakeScreen("", &log);
  twin->Init(7, "CTLMAINMENU", true);
  auto hidden = MakeScreen("", &log);
  hidden->Init(-1, "CtlLoading", false);
  auto window = MakePopUp("", &log);
  window->Init(101, "CtlOptions", true);
  EXPECT_EQ(GetScreen("ctlmainmenu"), menu);
  EXPECT_EQ(GetScreen("CtlMainMenu"), menu);
  EXPECT_EQ(GetScreen("CtlLoading"), nullptr);
  // Windows are registered in a list of their own, which the screen search does not look through.
  EXPECT_EQ(GetScreen("CtlOptions"), nullptr);
  EXPECT_EQ(GetScreen(""), nullptr);
  EXPECT_EQ(Control::PopUps.Last(), window);
  EXPECT_EQ(menu->Id, 2);
}

TEST_F(Controller, PreparingLeavesTheCurrentScreenThenPreparesTheNewOne) {
  Log log;
  auto current = MakeScreen("Old", &log);
  auto next = MakeScreen("New", &log);
  auto button = PressedButton(*next);
  next->SetXY(10, 0);
  Control::SetStartScreen(current);
  Control::PrepareScreen(next);
  EXPECT_EQ(log, (Log{"Old:leave", "New:prepare"}));
  EXPECT_TRUE(probes::IsClear(*button));
  EXPECT_FLOAT_EQ(button->x, 10);           // world values computed
  EXPECT_EQ(Control::CurrScreen, current);  // not made current
  log.clear();
  // Preparing the screen that is already current still runs both hooks on it, leave before
  // prepare.
  Control::PrepareScreen(current);
  EXPECT_EQ(log, (Log{"Old:leave", "Old:prepare"}));
}

TEST_F(Controller, TheScreenLeftGivesItsPicturesBackBeforeTheEnteredScreenIsPrepared) {
  Log log;
  auto current = MakeScreen("Old", &log);
  auto next = MakeScreen("New", &log);
  TempFolder folder;
  const String file((folder.Root() / "picture.png").string().c_str());
  ASSERT_TRUE(SavePixmapPNG(TPixmap(8, 8), file));
  const auto drawnBy = [&](const std::shared_ptr<TScreen>& screen) {
    // The scope in force during a draw decides which screen the picture counts for. The previous
    // one is put back so that later draws are not credited to this screen.
    const void* scope = SetImageDrawScope(screen.get());
    auto image = LoadImage(file);
    DrawImage(image, 0, 0);
    SetImageDrawScope(scope);
    return image;
  };
  const auto old = drawnBy(current);
  const auto entered = drawnBy(next);
  // Takes the second picture off the pages first, so finding it there at the end proves that
  // PrepareScreen brought it back.
  ReleaseImagesOutside({current.get()});
  ASSERT_FALSE(entered->Resident());
  Control::SetStartScreen(current);
  Control::PrepareScreen(next);
  // The screen left is drawn no more: its pages are not held beside the entered screen's.
  EXPECT_FALSE(old->Resident());
  EXPECT_TRUE(entered->Resident());
}

TEST_F(Controller, PicturesKeptByTheEnteredScreenArePackedAnewOnTheLowestPages) {
  Log log;
  auto current = MakeScreen("Old", &log);
  auto next = MakeScreen("New", &log);
  TempFolder folder;
  // Each of these takes a page of its own.
  const String file((folder.Root() / "page.png").string().c_str());
  ASSERT_TRUE(SavePixmapPNG(TPixmap(gfx::kMaxTile, gfx::kMaxTile), file));
  const void* scope = SetImageDrawScope(current.get());
  std::vector<TImagePtr> left;
  for (int i = 0; i < 5; ++i) {
    left.push_back(LoadImage(file));
    DrawImage(left.back(), 0, 0);
  }
  // The last one loaded, on the highest page, is drawn by the entered screen too.
  const auto kept = LoadImage(file);
  // Drawn once under each scope, this picture belongs to both screens and so outlasts the five
  // that only the old screen drew.
  DrawImage(kept, 0, 0);
  SetImageDrawScope(next.get());
  DrawImage(kept, 0, 0);
  SetImageDrawScope(scope);
  // Five pictures of the old screen, the shared one, and one page besides make 7. Once the five
  // are gone that page and the shared picture's remain, so the count is 2 and the picture lies on
  // layer 1.
  ASSERT_EQ(gfx::Pages().PageCount(gfx::TPageKind::Flat), 7);
  Control::SetStartScreen(current);
  Control::PrepareScreen(next);
  EXPECT_TRUE(kept->Resident());
  EXPECT_FALSE(left[0]->Resident());
  // It comes back on the first page it fits, not where it lay among the pictures given back.
  EXPECT_EQ(gfx::Pages().PageCount(gfx::TPageKind::Flat), 2);
  EXPECT_EQ(kept->Place(0).tiles.at(0).layer, 1);
}

TEST_F(Controller, SwitchingInstantlyRunsNoHook) {
  Log log;
  auto first = MakeScreen("First", &log);
  auto second = MakeScreen("Second", &log);
  Control::SetStartScreen(first);
  // SetScreen only changes the current screen, while SetCurrScreen further down also runs leave on
  // the old one and prepare on the new one.
  SetScreen(second);
  EXPECT_EQ(Control::CurrScreen, second);
  EXPECT_TRUE(log.empty());
  Control::SetCurrScreen(first);
  EXPECT_EQ(log, (Log{"Second:leave", "First:prepare"}));
  EXPECT_EQ(Control::CurrScreen, first);
}

TEST_F(Controller, WithoutACurrentScreenTheWarningIsDrawnAndTheBandCoversTheBottomRow) {
  Control::Draw();
  bool warned = false;
  for (const auto& call : Recorder().Calls()) {
    if (call.kind == TDrawCall::Kind::Text && call.text == "NO CURR SCREEN SET!") warned = true;
  }
  EXPECT_TRUE(warned);
  const auto& calls = Recorder().Calls();
  // Guards the index below: with fewer than two calls, size() - 2 would wrap round to a huge
  // unsigned number.
  ASSERT_GE(calls.size(), 2u);
  // The flip ends the frame, so the band, drawn last over everything else, is the call just before
  // it.
  const auto& band = calls[calls.size() - 2];
  EXPECT_EQ(band.kind, TDrawCall::Kind::Rect);
  EXPECT_FLOAT_EQ(band.x, -171);
  EXPECT_FLOAT_EQ(band.y, 767);
  EXPECT_FLOAT_EQ(band.width, 1366);
  EXPECT_FLOAT_EQ(band.height, 8);
  EXPECT_EQ(calls.back().kind, TDrawCall::Kind::Flip);
  Control::Interface();  // nothing to give input to
}
