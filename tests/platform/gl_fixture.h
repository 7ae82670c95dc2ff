/*
 * Gives pixel tests a window that starts the same way for every test: default draw state and a
 * cleared background of grey 100. Tests draw, read single pixels back with a one-pixel grab and
 * match them channel by channel. That grey, 0x646464, is what tests expect where nothing was
 * drawn.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"

/// Opens a 256 × 256 offscreen OpenGL window with a known background for pixel tests.
class GLPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDrawBackend(nullptr);
    Graphics(256, 256, false);
    SetDrawState(TDrawState{});
    SetClsColor(100, 100, 100);
    Cls();
  }
  void TearDown() override { EndGraphics(); }

  static std::uint32_t Pixel(int x, int y) { return GrabPixmap(x, y, 1, 1)->ReadPixel(0, 0); }

  static TImagePtr Solid(int width, int height, std::uint32_t argb, int flags = kFilteredImage) {
    TPixmap pixels(width, height);
    pixels.Fill(argb);
    return LoadImage(pixels, flags);
  }
};

/// Colours compare within a small tolerance for rounding in the blending.
MATCHER_P2(NearColor, expected, tolerance, "") {
  const auto e = static_cast<std::uint32_t>(expected), a = static_cast<std::uint32_t>(arg);
  // Stops before bit 24, so alpha is left out: 0x00ff0000 matches 0xffff0000 even at tolerance 0.
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = static_cast<int>((e >> shift) & 0xff) - static_cast<int>((a >> shift) & 0xff);
    if (std::abs(d) > tolerance) {
      *result_listener << "colour 0x" << std::hex << (a & 0xffffff);
      return false;
    }
  }
  return true;
}
