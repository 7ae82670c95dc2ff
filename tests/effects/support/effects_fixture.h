#pragma once

#include <memory>

#include "effects/particles/particle.h"
#include "effects/particles/particle_package.h"
#include "platform/core/random.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"
#include "support/drawing_test.h"

/// The recorded drawing and the hand-set clock, a seeded random source and standard particle
/// images 0 to 15 of distinct sizes (image n is n + 1 pixels wide), so a recorded draw tells
/// which image was drawn.
class EffectsTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    SeedRnd(1234);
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
    DrawingTest::TearDown();
  }
};
