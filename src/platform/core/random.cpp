/*
 * Draws the game's random numbers from one source shared by the whole program. Rand and Rnd take a
 * unit value from Source, which hands out the replacement when one is set and the seeded generator
 * otherwise, and scale it to their range. SeedRnd drops the replacement, so the next draw starts
 * the newly seeded sequence.
 */
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

TSeededRandom& Seeded() {
  static TSeededRandom generator;
  return generator;
}

std::unique_ptr<TRandomSource>& Replacement() {
  static std::unique_ptr<TRandomSource> source;
  return source;
}

TRandomSource& Source() {
  auto& replacement = Replacement();
  if (replacement) return *replacement;
  return Seeded();
}

}  // namespace

void TSeededRandom::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& word : state_) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
}

std::uint64_t TSeededRandom::NextBits() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

double TSeededRandom::NextUnit() {
  // The top 53 bits fit a double's significand exactly, so the largest result is 1 - 2^-53 and
  // never 1.
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

void SeedRnd(std::uint64_t seed) {
  Replacement().reset();
  Seeded().Seed(seed);
}

void SetRandomSource(std::unique_ptr<TRandomSource> source) {
  Replacement() = std::move(source);
}

int Rand(int a, int b) {
  const long long lo = std::min(a, b);
  const long long hi = std::max(a, b);
  // Rand(50, -50) spans 101 values, so a unit of 0.999 gives offset 100 and the result 50. The
  // full int range spans 2^32, which needs the wider type.
  const long long span = hi - lo + 1;
  const long long offset = static_cast<long long>(Source().NextUnit() * static_cast<double>(span));
  return static_cast<int>(lo + std::min(offset, span - 1));
}

float Rnd(float a, float b) {
  const float lo = std::min(a, b);
  const float hi = std::max(a, b);
  // Equal ends return here without using up a draw.
  if (!(lo < hi)) return lo;
  const float value = lo + static_cast<float>(Source().NextUnit()) * (hi - lo);
  // Rounding to 32 bits may land on the upper end, which the range excludes.
  return value < hi ? value : std::nextafter(hi, lo);
}

float Rnd() {
  return Rnd(0.0f, 1.0f);
}
