#pragma once

#include <cmath>

/// Angles throughout the game are degrees, and floats are 32 bits. These helpers keep both
/// conventions in one place, with the one conversion from a float to an int: it truncates
/// toward zero, gives 0 for NaN and saturates outside the int range, so no value is undefined.
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesPerRadian = 180.0f / kPi;

/// The float's integer part, toward zero; NaN gives 0, values past the int range saturate.
int Int(float value);
int Int(double value);

float Sin(float degrees);
float Cos(float degrees);
float Tan(float degrees);
/// Inverse functions answer in degrees; ASin and ACos clamp their argument to -1 to 1.
float ASin(float value);
float ACos(float value);
float ATan(float value);
float ATan2(float y, float x);
float Sqr(float value);
float Floor(float value);
float Ceil(float value);
