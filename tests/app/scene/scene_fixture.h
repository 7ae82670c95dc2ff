#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/scene/control.h"
#include "app/system/delta_time.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input_events.h"

// Scene tests run on the recording drawing back end, at a frame delta of 1, with a fresh mouse,
// no current screen and no input left over from the test before; the screens and windows
// that a test registers leave the registries with it.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDrawBackend(std::make_unique<TRecordingDrawBackend>());
    Graphics(1024, 768, false);
    InputEvents::ResetInput();
    delta = 1;
    mouse = std::make_shared<TMouse>();
    if (!deltaTime) deltaTime = TDeltaTime::Create(60);
    Control::SetStartScreen(nullptr);
  }
  void TearDown() override {
    Control::SetStartScreen(nullptr);
    Control::Screens.Clear();
    Control::PopUps.Clear();
    EndGraphics();
  }
  static TRecordingDrawBackend& Recorder() {
    return static_cast<TRecordingDrawBackend&>(CurrentDrawBackend());
  }
};
