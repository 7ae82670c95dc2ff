#include <gtest/gtest.h>

#include <algorithm>

#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "frontend/menu/main_menu.h"
#include "frontend/splash/loading_screen.h"
#include "platform/graphics/decode_pool.h"
#include "startup/startup.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace {

// The shipped game from an empty home folder: the loading screen is drawn with its pictures
// while it fades out to the main menu, and lets go of them once the menu is shown, since it
// is never shown again.
TEST(LoadingScreen, KeepsItsPicturesWhileItFadesOutAndLetsThemGoAtTheMainMenu) {
  TempFolder home;
  const TEnvGuard env{"HOME", home.Root().string()};
  TRig rig;
  int fadingFrames = 0;
  bool keptWhileFading = true;
  bool goneAtTheMenu = false;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int /*frame*/) {
    if (!LoadingScreen) return;
    const bool pictures = LoadingScreen->Back && LoadingScreen->BarPanel && LoadingScreen->Bar;
    if (Crosser && Control::CurrScreen == Crosser && Crosser->OldScreen == LoadingScreen &&
        Crosser->CrossState == 0 && Crosser->Per < 1) {
      ++fadingFrames;
      keptWhileFading = keptWhileFading && pictures;
    }
    if (MainMenu && Control::CurrScreen == MainMenu) {
      goneAtTheMenu = !LoadingScreen->Back && !LoadingScreen->BarPanel && !LoadingScreen->Bar;
      r.RequestQuit();
    }
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_GT(fadingFrames, 10);
  EXPECT_TRUE(keptWhileFading);
  EXPECT_TRUE(goneAtTheMenu);
}

// The pictures that loading reads are decoded ahead while the splash shows, and none of them
// is kept once the main menu is shown.
TEST(LoadingScreen, DecodesItsPicturesAheadAndKeepsNoneAtTheMainMenu) {
  TempFolder home;
  const TEnvGuard env{"HOME", home.Root().string()};
  TRig rig;
  std::size_t mostWhileLoading = 0;
  std::size_t atTheMenu = 1;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int /*frame*/) {
    if (MainMenu && Control::CurrScreen == MainMenu) {
      atTheMenu = DecodedPixmapBytes();
      r.RequestQuit();
    } else {
      mostWhileLoading = std::max(mostWhileLoading, DecodedPixmapBytes());
    }
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  // How far the workers get before loading takes their pixmaps depends on the machine.
  EXPECT_GT(mostWhileLoading, 0u);
  EXPECT_EQ(atTheMenu, 0u);
  EXPECT_EQ(DecodedPixmapBytes(), 0u) << "the pool ends with the program";
}

}  // namespace
