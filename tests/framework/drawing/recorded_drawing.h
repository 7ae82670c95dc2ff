#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input_events.h"

/// A test whose drawing goes to a recording back end in a 1024 × 768 mode, with the drawing
/// state and the input reset.
class RecordedDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<TRecordingDrawBackend>();
    backend_ = backend.get();
    UseDrawBackend(std::move(backend));
    Graphics(1024, 768, false);
    SetDrawState(TDrawState{});
    InputEvents::ResetInput();
  }
  void TearDown() override {
    EndGraphics();
    UseDrawBackend(nullptr);
  }

  std::vector<TDrawCall> Calls(TDrawCall::Kind kind) const {
    std::vector<TDrawCall> out;
    for (const auto& call : backend_->Calls()) {
      if (call.kind == kind) out.push_back(call);
    }
    return out;
  }
  void Forget() { backend_->ClearCalls(); }

 private:
  TRecordingDrawBackend* backend_ = nullptr;
};
