#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/system/app_clock.h"
#include "framework/core/frame_delta.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "support/manual_clock.h"

/// The ground of the tests that draw objects frame by frame and read back what was drawn: a
/// recording drawing layer over a 1024 × 768 graphics area, a hand-set clock under which the
/// application clock starts at 1000 ms, and `delta` at one frame. A fixture built on it calls
/// its `SetUp` first and its `TearDown` last.
class DrawingTest : public ::testing::Test {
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
    delta = 1;
  }
  void TearDown() override {
    EndGraphics();
    UseDrawBackend(nullptr);
  }

  /// Moves the application clock on by `ms`.
  void Advance(int ms) {
    clock_->now += ms;
    AppMilliSecs();
  }
  int Now() { return AppMilliSecs(); }

  /// The images drawn since the start or since `ForgetDraws`.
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
