// The particle benchmark: 4,000 live particles (2,000 in each blend) of the level screen's
// main package advanced and queued for drawing on the OpenGL back end, the same package with
// nothing in it, and the heap allocations that a frame of running particles makes (counted
// by replacing the global allocator). Without a display it draws offscreen
// (SDL_VIDEODRIVER=offscreen).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "effects/particles/emitters.h"
#include "effects/particles/particle_package.h"
#include "effects/recipes/explosion_recipes.h"
#include "effects/recipes/flame_recipes.h"
#include "framework/images/img.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// The replaced allocator pairs malloc with free, which the compiler cannot see across the
// replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

constexpr int kPool = 4000;
constexpr int kLive = 4000;

void OpenGraphics() {
  if (GraphicsOpen()) return;
  SetClock(std::make_unique<TSteppedClock>());
  Graphics(1366, 768, false);
  for (int k = 0; k < 16; ++k) {
    TPixmap pixels(32, 32);
    pixels.Fill(0xffffffffu - static_cast<unsigned>(k) * 0x00100010u);
    auto img = std::make_shared<TImg>();
    img->image = LoadImage(pixels, kFilteredImage);
    img->w = img->h = 32;
    MidHandleImg(img);
    TParticle::standardImg.push_back(img);
  }
}

// Fills the package with particles that live far longer than the run, half of them on
// routes and half on orbits.
void Fill(TParticlePackage& package) {
  SeedRnd(11);
  for (int k = 0; k < kLive; ++k) {
    const int blend = k % 2 ? kParticleLight : kParticleAlpha;
    if (k % 4 < 2) {
      EmitRouteParticle({.image = k % 16,
                         .route = QuadraticRoute({Rand(0, 1366), Rand(0, 768)},
                                                 {Rand(0, 1366), Rand(0, 768)}, {683, 0}),
                         .colour = {TColour{255, 200, 0}, TColour{0, 100, 255}},
                         .scale = {0.5f, 1.5f},
                         .rotation = {0, 360},
                         .blend = blend,
                         .life = 100000000,
                         .package = &package});
    } else {
      EmitOrbitParticle({.image = k % 16,
                         .centre = {Rand(0, 1366), Rand(0, 768)},
                         .width = {0, 200},
                         .height = {0, 200},
                         .angleX = {0, 720},
                         .angleY = {0, 720},
                         .blend = blend,
                         .life = 100000000,
                         .package = &package,
                         .easing = {.alpha = true, .distWidth = true}});
    }
  }
}

void BM_Advance4000LiveParticles(benchmark::State& state) {
  OpenGraphics();
  auto package = CreateParticlePackage(kPool);
  Fill(*package);
  long long frames = 0;
  long long allocated = 0;
  for (auto _ : state) {
    const long long before = allocations.load();
    package->draw();
    allocated += allocations.load() - before;
    state.PauseTiming();
    Flip();
    Cls();
    state.ResumeTiming();
    ++frames;
  }
  state.counters["drawn"] = package->Counter;
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocated) / static_cast<double>(frames);
}

void BM_IdlePackage(benchmark::State& state) {
  OpenGraphics();
  auto package = CreateParticlePackage(kPool);
  // A burst that has ended leaves the package idle again.
  EmitRouteParticle({.life = 1, .package = package.get()});
  Flip();
  Flip();
  package->draw();
  for (auto _ : state) {
    package->draw();
    benchmark::DoNotOptimize(package->Counter);
  }
}

void BM_AdvanceOnly(benchmark::State& state) {
  OpenGraphics();
  auto saved = TParticle::standardImg;
  TParticle::standardImg.clear();
  auto package = CreateParticlePackage(kPool);
  Fill(*package);
  for (auto _ : state) package->draw();
  TParticle::standardImg = saved;
}
// The drawing layer's share: the same 4,000 pictures queued with the same state changes and
// no particle behind them.
void BM_Queue4000PlainDraws(benchmark::State& state) {
  OpenGraphics();
  const TImagePtr picture = TParticle::standardImg[0]->image;
  for (auto _ : state) {
    for (int k = 0; k < kLive; ++k) {
      SetScale(1, 1);
      SetAlpha(0.5f);
      SetRotation(static_cast<float>(k));
      SetBlend(k % 2 ? 4 : 3);
      SetColor(255, 200, 100);
      DrawImage(picture, static_cast<float>(k % 1366), static_cast<float>(k % 768));
    }
    state.PauseTiming();
    Flip();
    Cls();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Queue4000PlainDraws)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_AdvanceOnly)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
// A frame of the board's busiest kind: sparks of twenty chips, a bomb's ring and a cross-fire
// row emitted into the main package, which is then advanced and queued.
void BM_EmitAndAdvanceBoardFrame(benchmark::State& state) {
  OpenGraphics();
  auto package = CreateParticlePackage(kPool);
  SeedRnd(3);
  long long frames = 0, allocated = 0;
  for (auto _ : state) {
    const long long before = allocations.load();
    for (int chip = 0; chip < 20; ++chip) {
      EmitChipBurstSpark(200 + 30 * chip, 300, 255, 0, 0, 16, 500, Rand(0, 200), package.get());
    }
    EmitExplosionRing(500, 400, 1, 0, 750, 10, 255, 150, 50, 2, package.get());
    EmitCrossFireFlames(500, 400, 0, 160, 500, 64, 200, package.get());
    package->draw();
    allocated += allocations.load() - before;
    state.PauseTiming();
    Flip();
    Cls();
    state.ResumeTiming();
    ++frames;
  }
  state.counters["live"] =
      package->CountInUse(kParticleLight) + package->CountInUse(kParticleAlpha);
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_EmitAndAdvanceBoardFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Advance4000LiveParticles)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_IdlePackage)->Unit(benchmark::kNanosecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  EndGraphics();
  return 0;
}
