#include "platform/core/math.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kRadiansPerDegree = kPi / 180.0f;

/// The angle reduced to within one turn, as fmod gives it. An angle of a few turns is brought
/// there by whole turns, each step exact in double (a float's ulp divides 360 well past these
/// angles); only the sign of a zero may differ, and every caller tests zero by value.
double Reduced(float degrees) {
  double value = static_cast<double>(degrees);
  if (!(value > -1440.0 && value < 1440.0)) return std::fmod(value, 360.0);
  while (value >= 360.0) value -= 360.0;
  while (value <= -360.0) value += 360.0;
  return value;
}

template <typename F>
int Truncate(F value) {
  if (std::isnan(value)) return 0;
  // Both limits are exact in double; the upper one is tested as "at or past 2^31".
  if (value >= static_cast<F>(2147483648.0)) return std::numeric_limits<int>::max();
  if (value <= static_cast<F>(-2147483648.0)) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

int Int(float value) {
  return Truncate(value);
}
int Int(double value) {
  return Truncate(value);
}

float Sin(float degrees) {
  // Exact values at the quarter turns, so that Sin(180) is 0 and eased ends land exactly.
  const double reduced = Reduced(degrees);
  if (reduced == 0.0) return 0.0f;
  if (reduced == 90.0 || reduced == -270.0) return 1.0f;
  if (reduced == 180.0 || reduced == -180.0) return 0.0f;
  if (reduced == 270.0 || reduced == -90.0) return -1.0f;
  return static_cast<float>(std::sin(reduced * (3.14159265358979323846 / 180.0)));
}

float Cos(float degrees) {
  const double reduced = Reduced(degrees);
  if (reduced == 0.0) return 1.0f;
  if (reduced == 90.0 || reduced == -90.0 || reduced == 270.0 || reduced == -270.0) return 0.0f;
  if (reduced == 180.0 || reduced == -180.0) return -1.0f;
  return static_cast<float>(std::cos(reduced * (3.14159265358979323846 / 180.0)));
}

float Tan(float degrees) {
  return std::tan(degrees * kRadiansPerDegree);
}
float ASin(float value) {
  return std::asin(std::clamp(value, -1.0f, 1.0f)) * kDegreesPerRadian;
}
float ACos(float value) {
  return std::acos(std::clamp(value, -1.0f, 1.0f)) * kDegreesPerRadian;
}
float ATan(float value) {
  return std::atan(value) * kDegreesPerRadian;
}
float ATan2(float y, float x) {
  return std::atan2(y, x) * kDegreesPerRadian;
}
float Sqr(float value) {
  return std::sqrt(value);
}
float Floor(float value) {
  return std::floor(value);
}
float Ceil(float value) {
  return std::ceil(value);
}
