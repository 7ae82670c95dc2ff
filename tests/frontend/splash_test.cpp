/*
 * Checks which pictures the splash and loading screens pick up from the data folder, and how the
 * splash fade moves. The fixture redirects bDir to a temporary folder, so only files a test writes
 * there can be found. A real picture from the source tree supplies the bytes where an image has to
 * load.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "frontend/splash/loading_screen.h"
#include "frontend/splash/splash.h"
#include "support/temp_folder.h"

namespace {

// Needs VELMORA_SOURCE_DIR in the environment. A missing picture gives an empty string, which the
// caller asserts against.
std::string PictureBytes() {
  const std::string path =
      std::string(std::getenv("VELMORA_SOURCE_DIR")) + "/assets/Splash/Splash0.png";
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class SplashTest : public testing::Test {
 protected:
  void SetUp() override {
    saved = bDir;
    bDir = folder.Path("") + "/";
  }
  void TearDown() override { bDir = saved; }
  TempFolder folder;
  String saved;
};

TEST_F(SplashTest, TakesTheNumberedPicturesInOrderPngFirst) {
  const std::string picture = PictureBytes();
  ASSERT_FALSE(picture.empty());
  folder.Write("Splash/Splash2.jpg", picture);
  folder.Write("Splash/Splash3.png", picture);
  folder.Write("Splash/Splash3.jpg", "not a picture");  // never read: the png comes first
  folder.Write("Splash/Splash7.png", picture);          // past the five numbers
  TSplash splash;
  splash.Setup();
  // Only numbers 2 and 3 count, and gaps in the numbering are skipped.
  EXPECT_EQ(splash.images.size(), 2u);
  EXPECT_EQ(splash.actN, 0);
}

TEST_F(SplashTest, LoadingAsksForThePicturesOfItsFoldersButTheMapEditorsOwn) {
  // In any letter case on disk.
  folder.Write("GFX/map/Apartments.png", "a");
  folder.Write("GFX/map/ghost.JPG", "b");
  folder.Write("GFX/map/notes.txt", "c");
  std::vector<std::string> names;
  for (const auto& file : LoadingPictureFiles()) {
    const std::string path = file.ToUtf8();
    // Keeps only the file name, as the rest of the path changes with the temporary folder.
    names.push_back(path.substr(path.rfind('/') + 1));
  }
  EXPECT_EQ(names, std::vector<std::string>{"Apartments.png"});
}

TEST_F(SplashTest, NoPictureEndsAtOnce) {
  TSplash splash;
  splash.Setup();
  EXPECT_TRUE(splash.images.empty());
  splash.Mainloop();  // returns at once: the test's clock and screen never see a frame
  EXPECT_EQ(splash.actN, 0);
}

TEST_F(SplashTest, AFadeTakesTwentyFramesAndTurnsBackAtOnce) {
  const float savedDelta = delta;
  // One unit of delta is one frame, so each update moves the fade by 1/20, or 0.05.
  delta = 1;
  TSplash splash;
  splash.fade = 1;
  splash.dFade = 0;
  for (int frame = 0; frame < 10; ++frame) splash.UpdateFade();
  EXPECT_NEAR(splash.fade, 0.5f, 1e-5f);
  splash.dFade = 1;  // a click while it fades in
  splash.UpdateFade();
  EXPECT_NEAR(splash.fade, 0.55f, 1e-5f);
  // Nine steps would cover the remaining 0.45; the extra ones show that the value stops at exactly
  // 1.
  for (int frame = 0; frame < 30; ++frame) splash.UpdateFade();
  EXPECT_EQ(splash.fade, 1.0f);  // never past its target
  delta = savedDelta;
}

}  // namespace
