/*
 * Setters store their values and the matching getters hand them back, so code that saves colour,
 * alpha or scale, changes it and restores it works as on a real surface. Drawing calls ignore
 * their arguments and leave the state alone.
 */
#pragma once

#include "match3/support/m3_canvas.h"

/// A surface that keeps the drawing state and draws nothing: the board runs on it without a
/// window.
class TM3NullCanvas : public TM3Canvas {
 public:
  void SetColor(int r, int g, int b) override {
    r_ = r;
    g_ = g;
    b_ = b;
  }
  void GetColor(int& r, int& g, int& b) override {
    r = r_;
    g = g_;
    b = b_;
  }
  void SetAlpha(float alpha) override { alpha_ = alpha; }
  float GetAlpha() override { return alpha_; }
  void SetBlend(M3Blend blend) override { blend_ = blend; }
  void SetRotation(float degrees) override { rotation_ = degrees; }
  void SetScale(float sx, float sy) override {
    sx_ = sx;
    sy_ = sy;
  }
  void GetScale(float& sx, float& sy) override {
    sx = sx_;
    sy = sy_;
  }
  void DrawImage(TM3Img&, float, float, int) override {}
  // Layout computed from a picture's height gets 0 here, whatever the image.
  float ImageHeight(TM3Img&) override { return 0; }
  void DrawRect(float, float, float, float) override {}
  void DrawLine(float, float, float, float) override {}
  void DrawText(const String&, float, float) override {}

 protected:
  // Starts as opaque white, unrotated and at full size, so getters give usable values before any
  // setter runs.
  int r_ = 255, g_ = 255, b_ = 255;
  float alpha_ = 1;
  M3Blend blend_ = M3Blend::Alpha;
  float rotation_ = 0;
  float sx_ = 1, sy_ = 1;
};
