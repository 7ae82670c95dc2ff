#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/scripts/gui.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "support/temp_folder.h"

// Script tests read their files from a fresh folder that is also the data folder, draw on
// the recording back end at a frame delta of 1 and point a fresh mouse where they need it.
class ScriptFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDrawBackend(std::make_unique<TRecordingDrawBackend>());
    Graphics(1024, 768, false);
    delta = 1;
    mouse = std::make_shared<TMouse>();
    bDir = folder_.Path("x").Left(folder_.Path("x").Length() - 1);
  }
  void TearDown() override { EndGraphics(); }

  String Write(const std::string& name, const std::string& text) {
    folder_.Write(name, text);
    return folder_.Path(name);
  }
  void Picture(const std::string& name, int w, int h, std::uint32_t argb) {
    TPixmap pixels(w, h);
    pixels.Fill(argb);
    SavePixmapPNG(pixels, folder_.Path(name));
  }
  // What the body printed on the console.
  static std::string Printed(const std::function<void()>& body) {
    testing::internal::CaptureStdout();
    body();
    return testing::internal::GetCapturedStdout();
  }
  static void Point(float x, float y, bool pressed) {
    mouse->x = x;
    mouse->y = y;
    mouse->leftPressed = pressed ? 1 : 0;
    mouse->leftHolded = 0;
  }
  static TRecordingDrawBackend& Recorder() {
    return static_cast<TRecordingDrawBackend&>(CurrentDrawBackend());
  }

  TempFolder folder_;
};
