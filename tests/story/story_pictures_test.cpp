#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/values/dim.h"
#include "framework/values/tfr.h"
#include "platform/graphics/decode_pool.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"
#include "story/scenes/movie_line.h"
#include "story/scenes/story.h"
#include "story/scenes/story_obj.h"
#include "story/support/story_fixture.h"
#include "support/rig.h"

namespace {

constexpr int kSide = 200;
constexpr std::uint32_t kColours[] = {0xffd02010u, 0xff20c040u, 0xff3050e0u, 0xffe0d020u};
constexpr int kScenes = 4;

/// Four scenes of 2 s, each one still layer, a square of its own colour in the middle, and a
/// voice.
class TColourStory : public TStory {
 public:
  String folder;
  void MakeStory() override {
    for (int i = 0; i < kScenes; ++i) {
      auto scene = std::make_shared<TStoryScene>();
      scene->LifeTime = 2000;
      const auto track = CreateTrack({CreateDimPoint(512, 384, 0), CreateDimPoint(512, 384, 1)});
      const auto transform = CreateTransform({CreateTFR(1, 1, 0, 0), CreateTFR(1, 1, 0, 1)});
      scene->AddObject(CreateStoryObj(folder + "scene" + String::FromInt(i) + ".png", track,
                                      transform, kSide / 2, kSide / 2),
                       true);
      scene->InitChat("Colour-" + String::FromInt(i));
      AddScene(scene);
    }
  }
};

class StoryPictures : public StoryTest {
 protected:
  std::shared_ptr<TColourStory> story = std::make_shared<TColourStory>();

  StoryPictures() {
    for (int i = 0; i < kScenes; ++i) {
      TPixmap square(kSide, kSide);
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) square.WritePixel(x, y, kColours[i]);
      }
      EXPECT_TRUE(SavePixmapPNG(square, folder.Path("scene" + std::to_string(i) + ".png")));
      WriteVoice("sfx/Story/Colour-" + std::to_string(i) + ".ogg");
    }
    story->folder = bDir;
  }
  ~StoryPictures() override {
    TMovieLine::List.Clear();
    StopDecodePool();
  }

  /// The story's layers whose pictures are on the pages.
  int LoadedLayers() const {
    int loaded = 0;
    for (const auto& scene : story->Scenes) {
      for (const auto& object : scene->Objects) {
        const auto layer = std::dynamic_pointer_cast<TStoryObj>(object);
        if (layer && layer->obj) ++loaded;
      }
    }
    return loaded;
  }

  /// Runs the story on OpenGL, one update and one draw a frame, calling `look` after each
  /// shown frame until it returns false.
  void Play(const std::function<bool(TRig&)>& look) {
    TRig rig({.drawing = TRigOptions::Drawing::OpenGL});
    rig.Run(
        [this] {
          Graphics(1024, 768, false);
          story->OnPrepare();
          for (;;) {
            delta = 1;
            story->Update();
            Cls();
            story->Draw();
            Flip();
          }
        },
        [&](TRig& r, int) {
          if (!look(r)) r.Stop();
        });
  }
};

}  // namespace

// Every scene change shows the new scene's own picture, and its voice plays. Before each
// change the pictures of the scene after the next already wait decoded, and never more than
// one scene's; at most two scenes' pictures are on the pages.
TEST_F(StoryPictures, EachSceneShowsItsOwnPictureAndTheOneAfterNextWaitsDecoded) {
  constexpr std::size_t kOnePicture = std::size_t{kSide} * kSide * 4;
  std::vector<int> shown(kScenes, 0);
  std::vector<std::size_t> decodedBeforeChange(kScenes, 0);
  std::size_t mostDecoded = 0;
  int mostLoaded = 0;
  Play([&](TRig& r) {
    mostDecoded = std::max(mostDecoded, DecodedPixmapBytes());
    mostLoaded = std::max(mostLoaded, LoadedLayers());
    const int scene = story->TextNumber - 1;
    if (scene < 0 || scene >= kScenes) return false;
    if (story->isSceneSwitching) {
      decodedBeforeChange[scene] = std::max(decodedBeforeChange[scene], DecodedPixmapBytes());
    } else if (story->Fade == 0) {
      const auto frame = r.Screenshot();
      if (!frame) return false;
      EXPECT_EQ(frame->ReadPixel(512, 384) | 0xff000000u, kColours[scene]) << "scene " << scene;
      // Outside the square the screen stays black.
      EXPECT_EQ(frame->ReadPixel(512 - kSide, 384) & 0xffffffu, 0u) << "scene " << scene;
      ++shown[scene];
      const auto& played = story->CurrScene;
      EXPECT_TRUE(played->Chat && played->byloShowed == 1) << "scene " << scene;
    }
    return !story->isSceneSwitching || story->TextNumber < kScenes;
  });
  for (int i = 0; i < kScenes; ++i) {
    EXPECT_GT(shown[i], 10) << "scene " << i;
    EXPECT_EQ(decodedBeforeChange[i], i + 2 < kScenes ? kOnePicture : 0) << "scene " << i;
  }
  EXPECT_EQ(mostDecoded, kOnePicture);
  EXPECT_EQ(mostLoaded, 2);
}

// Skipped in the second scene, the story leaves nothing decoded for it behind, and its
// pictures give their places back.
TEST_F(StoryPictures, LeavingEarlyDropsWhatWasDecodedAhead) {
  std::size_t decodedAtSkip = 0;
  Play([&](TRig&) {
    if (story->TextNumber == 2 && !story->isSkiping && DecodedPixmapBytes() > 0) {
      decodedAtSkip = DecodedPixmapBytes();
      story->isSkiping = 1;
    }
    return story->GlobalFade < 1;
  });
  EXPECT_GT(decodedAtSkip, 0u);
  story->OnLeave();
  EXPECT_EQ(DecodedPixmapBytes(), 0u);
  for (const TImage* image : LiveImages()) {
    EXPECT_FALSE(image->Source() && image->Source()->path.StartsWith(bDir + "scene"));
  }
}
