// The drawing benchmark: a frame of the level screen's kind (a background, 600 chips of 16
// pictures and 2,000 particles in alpha and light blending) against the same quads drawn
// from one texture in one call, both on the OpenGL back end in the same run. Without a
// display it draws offscreen (SDL_VIDEODRIVER=offscreen). At the end it prints the draw calls
// of a frame and the ratio of the two times.
#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"

namespace {

constexpr int kChips = 600;
constexpr int kChipPictures = 16;
constexpr int kParticles = 2000;

struct TSprite {
  int picture;
  float x, y, rotation, scale, alpha;
  Blend blend;
};

/// The pictures and the places of one frame, made once.
struct TScene {
  TImagePtr background;
  std::vector<TImagePtr> chips;
  std::vector<TImagePtr> particles;
  std::vector<TSprite> chipSprites;
  std::vector<TSprite> particleSprites;
};

TPixmap Picture(int width, int height, int seed, bool round) {
  TPixmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int dx = x - width / 2, dy = y - height / 2;
      const bool inside = !round || dx * dx + dy * dy < width * width / 4;
      const auto r = static_cast<std::uint32_t>((x * 255 / width + seed * 37) & 0xff);
      const auto g = static_cast<std::uint32_t>((y * 255 / height + seed * 91) & 0xff);
      const auto b = static_cast<std::uint32_t>((seed * 53) & 0xff);
      pixels.WritePixel(x, y, (inside ? 0xff000000u : 0u) | r << 16 | g << 8 | b);
    }
  }
  return pixels;
}

TScene& Scene() {
  static TScene scene = [] {
    TScene made;
    made.background = LoadImage(Picture(1366, 768, 1, false), kFilteredImage);
    for (int i = 0; i < kChipPictures; ++i) {
      made.chips.push_back(LoadImage(Picture(64, 64, i, true), kFilteredImage | kMipmappedImage));
      MidHandleImage(made.chips.back());
    }
    for (int i = 0; i < 4; ++i) {
      made.particles.push_back(LoadImage(Picture(32, 32, 20 + i, true), kFilteredImage));
      MidHandleImage(made.particles.back());
    }
    SeedRnd(7);
    for (int i = 0; i < kChips; ++i) {
      made.chipSprites.push_back({i % kChipPictures, static_cast<float>(200 + (i % 30) * 32),
                                  static_cast<float>(60 + (i / 30) * 32), 0, 0.5f, 1,
                                  Blend::Alpha});
    }
    for (int i = 0; i < kParticles; ++i) {
      made.particleSprites.push_back({Rand(0, 3), Rnd(0.0f, 1366.0f), Rnd(0.0f, 768.0f),
                                      Rnd(0.0f, 360.0f), Rnd(0.3f, 1.0f), Rnd(0.2f, 1.0f),
                                      i % 2 ? Blend::Light : Blend::Alpha});
    }
    return made;
  }();
  return scene;
}

void OpenGraphics() {
  if (GraphicsOpen()) return;
  SetClock(std::make_unique<TSteppedClock>());
  Graphics(1366, 768, false);
}

/// Waits until the frame has really been drawn.
void Finish() {
  benchmark::DoNotOptimize(GrabPixmap(0, 0, 1, 1));
}

void DrawSprite(const TImagePtr& image, const TSprite& sprite) {
  SetBlend(sprite.blend);
  SetAlpha(sprite.alpha);
  SetRotation(sprite.rotation);
  SetScale(sprite.scale, sprite.scale);
  DrawImage(image, sprite.x, sprite.y);
}

/// One frame of the level screen's kind; answers its draw calls.
int BatchedFrame(TScene& scene) {
  CurrentDrawBackend().ResetDrawCallCount();
  Cls();
  SetDrawState(TDrawState{});
  DrawImage(scene.background, 0, 0);
  for (const auto& chip : scene.chipSprites) DrawSprite(scene.chips[chip.picture], chip);
  for (const auto& particle : scene.particleSprites) {
    DrawSprite(scene.particles[particle.picture], particle);
  }
  Flip();
  const int calls = CurrentDrawBackend().DrawCallCount();
  Finish();
  return calls;
}

/// The same quads, every one cut from the background picture, in alpha blending: one
/// texture, one call.
int OneTextureFrame(TScene& scene) {
  const auto& one = scene.background;
  CurrentDrawBackend().ResetDrawCallCount();
  Cls();
  SetDrawState(TDrawState{});
  DrawImage(one, 0, 0);
  for (const auto& chip : scene.chipSprites) {
    SetScale(chip.scale, chip.scale);
    DrawSubImageRect(one, chip.x, chip.y, 64, 64, 600, 300, 64, 64, 32, 32);
  }
  for (const auto& particle : scene.particleSprites) {
    SetAlpha(particle.alpha);
    SetRotation(particle.rotation);
    SetScale(particle.scale, particle.scale);
    DrawSubImageRect(one, particle.x, particle.y, 32, 32, 900, 200, 32, 32, 16, 16);
  }
  Flip();
  const int calls = CurrentDrawBackend().DrawCallCount();
  Finish();
  return calls;
}

void BM_LevelFrameBatched(benchmark::State& state) {
  OpenGraphics();
  int calls = 0;
  for (auto _ : state) calls = BatchedFrame(Scene());
  state.counters["draw_calls"] = calls;
}

void BM_SameQuadsOneTexture(benchmark::State& state) {
  OpenGraphics();
  int calls = 0;
  for (auto _ : state) calls = OneTextureFrame(Scene());
  state.counters["draw_calls"] = calls;
}

/// For comparison only: the batched frame with every quad in a call of its own, as drawing
/// without batching would do (a change of the clip rectangle ends a batch).
void BM_LevelFrameOneCallPerQuad(benchmark::State& state) {
  OpenGraphics();
  auto& scene = Scene();
  int calls = 0;
  for (auto _ : state) {
    CurrentDrawBackend().ResetDrawCallCount();
    Cls();
    SetDrawState(TDrawState{});
    int n = 0;
    const auto alternate = [&n] { SetViewport(0, 0, 1366, 768 - (++n & 1)); };
    alternate();
    DrawImage(scene.background, 0, 0);
    for (const auto& chip : scene.chipSprites) {
      alternate();
      DrawSprite(scene.chips[chip.picture], chip);
    }
    for (const auto& particle : scene.particleSprites) {
      alternate();
      DrawSprite(scene.particles[particle.picture], particle);
    }
    Flip();
    calls = CurrentDrawBackend().DrawCallCount();
    Finish();
  }
  SetViewport(0, 0, 1366, 768);
  state.counters["draw_calls"] = calls;
}

double& MeasuredRatio() {
  static double ratio = 0;
  return ratio;
}

/// The two frames in turn, each timed on its own, so that a machine whose load changes during
/// the run weighs on both alike.
void BM_BatchedAgainstOneTexture(benchmark::State& state) {
  OpenGraphics();
  using Clock = std::chrono::steady_clock;
  Clock::duration batched{}, one{};
  for (auto _ : state) {
    auto start = Clock::now();
    BatchedFrame(Scene());
    batched += Clock::now() - start;
    start = Clock::now();
    OneTextureFrame(Scene());
    one += Clock::now() - start;
  }
  const auto frames = static_cast<double>(state.iterations());
  const double batchedMs = std::chrono::duration<double, std::milli>(batched).count() / frames;
  const double oneMs = std::chrono::duration<double, std::milli>(one).count() / frames;
  state.counters["batched_ms"] = batchedMs;
  state.counters["one_texture_ms"] = oneMs;
  state.counters["ratio"] = batchedMs / oneMs;
  MeasuredRatio() = batchedMs / oneMs;
}

BENCHMARK(BM_LevelFrameBatched)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SameQuadsOneTexture)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_LevelFrameOneCallPerQuad)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_BatchedAgainstOneTexture)->Unit(benchmark::kMillisecond)->MinTime(4.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (MeasuredRatio() > 0) {
    std::printf("batched frame / one-texture frame = %.3f (target at most 1.3)\n", MeasuredRatio());
  }
  EndGraphics();
  benchmark::Shutdown();
  return 0;
}
