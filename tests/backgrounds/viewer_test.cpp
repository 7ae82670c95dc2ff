/*
 * Runs the viewer loop for a single background under a scripted rig, with the background text,
 * pictures and particle list written to a temporary folder. The rig is given the loop as one
 * callable and a script as another, which receives a frame number, reads the last frame's draw
 * calls and sends keys or a close request. The outcome tells whether the loop returned or the
 * program exited, and after how many frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/system/delta_time.h"
#include "app/system/system_update.h"
#include "backgrounds/core/background.h"
#include "effects/particles/particle.h"
#include "framework/core/data_folder.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace {

// All blocks name the same picture, so one file on disk serves any count and the number of image
// draws in a frame equals the number of objects read from the text.
std::string Images(int count) {
  std::string blocks;
  for (int k = 0; k < count; ++k) blocks += "IMAGE {\n Url = \"p.png\"\n}\n";
  return "Objects {\n" + blocks + "}\n";
}

TEST(BackgroundViewer, ShowsTheBackgroundUntilEscapeAndReadsItAgainOnL) {
  TempFolder folder;
  TRig rig({.drawing = TRigOptions::Drawing::Recorded});
  bDir = folder.Prefix();
  TPixmap pixels(8, 8);
  pixels.Fill(0xffffffff);
  folder.Write("gfx/Effects/Particles/ParticlesList.txt", "spark.png\n");
  folder.Write("bg/Background.txt", Images(1));
  ASSERT_TRUE(SavePixmapPNG(pixels, folder.Path("spark.png")));
  ASSERT_TRUE(SavePixmapPNG(pixels, folder.Path("bg/p.png")));
  Graphics(1024, 768, false);
  // The timer is global and may already exist from an earlier test, so it is made only when
  // absent.
  if (!deltaTime) deltaTime = TDeltaTime::Create(60);
  // Emptied so that the size of 1 checked below comes from the one-line list written above and not
  // from images left by another test.
  TParticle::standardImg.clear();
  EXPECT_EQ(TestBackgroundLoop(nullptr), 0) << "without a background there is nothing to show";
  const auto background = CreateBackground(folder.Path("bg"));
  const auto first = background->Objects.First();

  std::vector<int> drawn;
  const auto outcome = rig.Run([&] { TestBackgroundLoop(background); },
                               [&](TRig& script, int frame) {
                                 int images = 0;
                                 for (const auto& call : script.LastFrameCalls()) {
                                   if (call.kind == TDrawCall::Kind::Image) ++images;
                                 }
                                 drawn.push_back(images);
                                 // The new text is written before the key is tapped, so it is
                                 // already in place when the loop reacts to L.
                                 if (frame == 3) {
                                   folder.Write("bg/Background.txt", Images(2));
                                   script.Tap(Key::L);
                                 }
                                 if (frame == 8) script.Tap(Key::Escape);
                                 // A backstop: if Escape did not end the loop, the run would still
                                 // finish, and the check for Returned would fail instead of the
                                 // test hanging.
                                 if (frame == 30) script.Stop();
                               });

  EXPECT_EQ(outcome.end, TRunOutcome::End::Returned) << "Escape ends the loop";
  EXPECT_LT(outcome.frames, 12);
  EXPECT_EQ(TParticle::standardImg.size(), 1u) << "the particle images are loaded";
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(drawn.front(), 1);
  EXPECT_EQ(drawn.back(), 2) << "the file's present text is shown after L";
  EXPECT_EQ(background->isLoaded, 1);
  ASSERT_EQ(background->Objects.Count(), 2);
  EXPECT_NE(background->Objects.First(), first) << "the objects are made anew";
  TParticle::standardImg.clear();
}

// A close request is taken when the viewer reads it, so it must end the program, with what
// quitting saves, rather than only the viewer: the caller would never see it again.
TEST(BackgroundViewer, EndsTheProgramOnACloseRequest) {
  TempFolder folder;
  TRig rig({.drawing = TRigOptions::Drawing::Recorded});
  bDir = folder.Prefix();
  folder.Write("gfx/Effects/Particles/ParticlesList.txt", "");
  folder.Write("bg/Background.txt", "Objects {\n}\n");
  Graphics(1024, 768, false);
  if (!deltaTime) deltaTime = TDeltaTime::Create(60);
  int saves = 0;
  SaveOnQuitHook = [&saves] { ++saves; };
  const auto background = CreateBackground(folder.Path("bg"));
  bool returned = false;
  const auto outcome = rig.Run(
      [&] {
        TestBackgroundLoop(background);
        // Reached only if the loop returns to its caller, which a close request must not let it
        // do.
        returned = true;
      },
      [](TRig& script, int frame) {
        if (frame == 3) script.RequestQuit();
        if (frame == 30) script.Stop();
      });
  // The hook holds a reference to the local counter, so it is removed before that counter goes out
  // of scope.
  SaveOnQuitHook = nullptr;
  TParticle::standardImg.clear();

  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_LT(outcome.frames, 6) << "the request is honoured at the next frame";
  EXPECT_FALSE(returned);
  EXPECT_EQ(saves, 1) << "quitting saves once";
}

}  // namespace
