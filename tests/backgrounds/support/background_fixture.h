#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/system/app_clock.h"
#include "backgrounds/core/background.h"
#include "effects/particles/particle.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"

/// A background folder written for one test, a recording drawing layer, a hand-set clock
/// that starts the application clock at 1000 ms, a seeded random source and standard
/// particle images.
class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<TRecordingDrawBackend>();
    recorder_ = backend.get();
    UseDrawBackend(std::move(backend));
    Graphics(1024, 768, false);
    AppMillisecsTotal = AppMillisecsCurrent = AppMillisecsReference = 0;
    AppMilliSecs();
    Advance(1000);
    SeedRnd(99);
    delta = 1;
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
    EndGraphics();
    UseDrawBackend(nullptr);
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

  void Advance(int ms) {
    clock_->now += ms;
    AppMilliSecs();
  }
  int Now() { return AppMilliSecs(); }

  /// One frame: the clock moves on 16 ms and the background is drawn.
  void Frame(float alpha = 1) {
    Advance(16);
    SetAlpha(alpha);
    background_->Draw();
  }

  std::vector<TDrawCall> Images() const {
    std::vector<TDrawCall> images;
    for (const auto& call : recorder_->Calls()) {
      if (call.kind == TDrawCall::Kind::Image) images.push_back(call);
    }
    return images;
  }
  void ForgetDraws() { recorder_->ClearCalls(); }

  TManualClockGuard clock_;
  TempFolder folder_;
  TRecordingDrawBackend* recorder_ = nullptr;
  TBackgroundPtr background_;
};
