#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backgrounds/core/background.h"
#include "effects/particles/particle.h"
#include "framework/core/data_folder.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "support/drawing_test.h"
#include "support/temp_folder.h"

/// A background folder written for one test on the recorded drawing and the hand-set clock,
/// a seeded random source and standard particle images.
class BackgroundTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    SeedRnd(99);
    SetDrawState(TDrawState{});
    bDir = folder_.Path("");
    if (!bDir.EndsWith("/")) bDir += u'/';
    TParticle::standardImg.clear();
    for (int k = 0; k < 16; ++k) {
      auto img = std::make_shared<TImg>();
      TPixmap pixels(4, 4);
      pixels.Fill(0xffffffff);
      img->image = LoadImage(pixels, kFilteredImage);
      TParticle::standardImg.push_back(img);
    }
  }
  void TearDown() override {
    background_.reset();
    TParticle::standardImg.clear();
    DrawingTest::TearDown();
  }

  /// A picture file of the background's folder, `width` × `height`.
  void Picture(const std::string& name, int width, int height) {
    TPixmap pixels(width, height);
    pixels.Fill(0xff3080c0);
    std::filesystem::create_directories((folder_.Root() / name).parent_path());
    ASSERT_TRUE(SavePixmapPNG(pixels, folder_.Path(name)));
  }

  /// Writes "Background.txt" with the given blocks inside "Objects" and builds it.
  TBackground& Build(const std::string& objects) {
    folder_.Write("Background.txt", "Objects {\n" + objects + "\n}\n");
    background_ = CreateBackground(folder_.Path("").Left(folder_.Path("").Length() - 1));
    return *background_;
  }
  TBackground& BuildAndLoad(const std::string& objects) {
    Build(objects).Load();
    return *background_;
  }

  template <typename T>
  std::shared_ptr<T> Object(int index) const {
    return std::dynamic_pointer_cast<T>(background_->Objects.ValueAtIndex(index));
  }

  /// One frame: the clock moves on 16 ms and the background is drawn.
  void Frame(float alpha = 1) {
    Advance(16);
    SetAlpha(alpha);
    background_->Draw();
  }

  TempFolder folder_;
  TBackgroundPtr background_;
};
