#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/system/app_clock.h"
#include "effects/particles/particle.h"
#include "effects/particles/particle_package.h"
#include "framework/core/frame_delta.h"
#include "platform/core/random.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"
#include "support/manual_clock.h"

/// A recording drawing layer, a hand-set clock that starts the application clock at 0, a
/// seeded random source and standard particle images 0 to 15 of distinct sizes (image n is
/// n + 1 pixels wide), so a recorded draw tells which image was drawn.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<TRecordingDrawBackend>();
    recorder_ = backend.get();
    UseDrawBackend(std::move(backend));
    Graphics(1024, 768, false);
    AppMillisecsTotal = AppMillisecsCurrent = AppMillisecsReference = 0;
    AppMilliSecs();
    // The application clock starts well past 0, which several timers take for "not yet".
    Advance(1000);
    SeedRnd(1234);
    delta = 1;
    TParticle::standardImg.clear();
    for (int k = 0; k < 16; ++k) {
      auto img = std::make_shared<TImg>();
      TPixmap pixels(k + 1, 4);
      pixels.Fill(0xffffffff);
      img->image = LoadImage(pixels, kFilteredImage);
      img->w = static_cast<float>(k + 1);
      img->h = 4;
      TParticle::standardImg.push_back(img);
    }
  }
  void TearDown() override {
    TParticle::standardImg.clear();
    EndGraphics();
    UseDrawBackend(nullptr);
  }

  /// Moves the application clock on by `ms`.
  void Advance(int ms) {
    clock_->now += ms;
    AppMilliSecs();
  }
  int Now() { return AppMilliSecs(); }

  std::vector<TDrawCall> Images() const {
    std::vector<TDrawCall> images;
    for (const auto& call : recorder_->Calls()) {
      if (call.kind == TDrawCall::Kind::Image) images.push_back(call);
    }
    return images;
  }
  void ForgetDraws() { recorder_->ClearCalls(); }

  TManualClockGuard clock_;
  TRecordingDrawBackend* recorder_ = nullptr;
};
