/*
 * Draws rectangles with many alpha values through the ordinary drawing calls and checks the colour
 * and alpha bytes in the vertices that reach the back end. The fixture installs a back end that
 * keeps those vertices, and puts the draw state back afterwards. Drawing only queues the quads, so
 * the test calls Flip before it looks at what was kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"

namespace {

/// Keeps the vertices of every batch handed over, in a 1024 × 768 mode.
class TQuadKeeper : public TNullDrawBackend {
 public:
  void DrawQuads(gfx::TPageSet&, const gfx::TVertex* vertices, int quads, const gfx::TPixelRect&,
                 bool) override {
    // Appended rather than replaced, so that quads split over several batches still line up in
    // drawing order, four vertices each.
    kept.insert(kept.end(), vertices, vertices + static_cast<std::ptrdiff_t>(quads) * 4);
  }
  bool WantsQuads() const override { return true; }
  std::vector<gfx::TVertex> kept;
};

class QueuedQuads : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<TQuadKeeper>();
    // The pointer is taken before ownership moves away; it may be used only until TearDown
    // replaces the back end.
    keeper_ = backend.get();
    UseDrawBackend(std::move(backend));
    Graphics(1024, 768, false);
    SetDrawState(TDrawState{});
  }
  void TearDown() override {
    SetDrawState(TDrawState{});
    UseDrawBackend(nullptr);
  }
  TQuadKeeper* keeper_ = nullptr;
};

TEST_F(QueuedQuads, AlphaRoundsHalfAwayFromZeroAndEveryCornerSharesColourAndAlpha) {
  // Each step of 1/255, each half step, and the floats either side of a half step, where a
  // rounding done in float by adding one half goes wrong.
  std::vector<float> alphas = {0.0f, 1.0f, -0.5f, 2.0f, std::numeric_limits<float>::quiet_NaN()};
  for (int k = 0; k < 255; ++k) {
    const float half = (static_cast<float>(k) + 0.5f) / 255.0f;
    alphas.insert(alphas.end(), {static_cast<float>(k) / 255.0f, half, std::nextafter(half, 0.0f),
                                 std::nextafter(half, 1.0f)});
  }
  SetColor(10, 200, 30);
  for (const float alpha : alphas) {
    SetAlpha(alpha);
    DrawRect(5, 5, 10, 10);
  }
  Flip();
  ASSERT_EQ(keeper_->kept.size(), alphas.size() * 4);
  for (std::size_t i = 0; i < alphas.size(); ++i) {
    const float clamped =
        std::isnan(alphas[i]) ? 0.0f : std::fmin(std::fmax(alphas[i], 0.0f), 1.0f);
    // NaN and -0.5 end at 0, and 2 ends at 255. lround takes halves away from zero, so 2.5 gives
    // 3.
    const auto expected = static_cast<int>(std::lround(clamped * 255));
    for (std::size_t corner = 0; corner < 4; ++corner) {
      const gfx::TVertex& vertex = keeper_->kept[i * 4 + corner];
      ASSERT_EQ(vertex.alpha, expected) << "alpha " << alphas[i];
      ASSERT_EQ(vertex.red, 10);
      ASSERT_EQ(vertex.green, 200);
      ASSERT_EQ(vertex.blue, 30);
    }
  }
}

}  // namespace
