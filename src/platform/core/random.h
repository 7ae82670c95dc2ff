#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// Where the game's random numbers come from: a source of uniform values from 0 up to, not
/// including, 1. The game has one source at a time; it starts as the seeded generator, and a
/// test may put a scripted source in its place to force the draws it needs.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;
  /// A value in [0, 1).
  virtual double NextUnit() = 0;
};

/// The game's generator (xoshiro256**, seeded through splitmix64): the same seed gives the
/// same sequence on every machine.
class TSeededRandom : public TRandomSource {
 public:
  explicit TSeededRandom(std::uint64_t seed = 0x5EED) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t NextBits();
  double NextUnit() override;

 private:
  std::uint64_t state_[4] = {};
};

/// A test's source: it returns the given values in turn, starting again after the last.
class TScriptedRandom : public TRandomSource {
 public:
  explicit TScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
  double NextUnit() override;

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

/// Seeds the seeded generator and makes it the source again.
void SeedRnd(std::uint64_t seed);
/// Puts a source in place of the current one (none restores the seeded generator).
void SetRandomSource(std::unique_ptr<TRandomSource> source);

/// A whole number drawn uniformly from the range between a and b, both ends included, in
/// either order: Rand(50, -50) lies in -50 ... 50.
int Rand(int a, int b);
/// A float drawn uniformly from the lower of a and b up to, not including, the upper; equal
/// ends give that value.
float Rnd(float a, float b);
/// A float from 0 up to, not including, 1.
float Rnd();
