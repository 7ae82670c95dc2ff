/*
 * Builds, varies and converts colour keys. The creating functions fill a fresh TRGB through
 * SetData or FromString, and ToString writes the fields in the order in which FromString reads
 * them.
 */
#include "framework/values/rgb.h"

#include <algorithm>

#include "framework/text/string_helpers.h"
#include "platform/core/random.h"

String TRGB::ToString() const {
  return String::FromInt(r) + "," + String::FromInt(g) + "," + String::FromInt(b) + "," +
         String::FromFloat(a) + "," + String::FromFloat(position);
}

TRGBPtr TRGB::GetClose(int range) const {
  // Drawn one at a time, blue first, so that a seeded game sees the same colours.
  const int blue = b + Rand(-range, range);
  const int green = g + Rand(-range, range);
  const int red = r + Rand(-range, range);
  const auto clamp = [](int value) { return std::clamp(value, 0, 255); };
  // With range 20, a red of 250 is drawn between 230 and 270, and a result above 255 becomes 255.
  return CreateRGB(clamp(red), clamp(green), clamp(blue), 1, 1);
}

TRGBPtr TRGB::Copy() const {
  return CreateRGB(r, g, b, a, position);
}

void TRGB::SetData(int red, int green, int blue, float alpha, float newPosition) {
  r = red;
  g = green;
  b = blue;
  a = alpha;
  position = newPosition;
}

void TRGB::SetDataFromOtherRGB(const TRGB& other) {
  SetData(other.r, other.g, other.b, other.a, other.position);
}

void TRGB::FromString(const String& text) {
  const auto pieces = SplitTextToArray(text, ",");
  int* ints[] = {&r, &g, &b};
  float* floats[] = {&a, &position};
  // A field without a piece keeps its value: "10,20,30" read into a new key leaves alpha and
  // position at 1. Pieces after the fifth are ignored.
  for (std::size_t i = 0; i < pieces.size() && i < 5; ++i) {
    if (i < 3) {
      *ints[i] = pieces[i].ToInt();
    } else {
      *floats[i - 3] = pieces[i].ToFloat();
    }
  }
}

TRGBPtr CreateRGB(int r, int g, int b, float a, float position) {
  auto rgb = std::make_shared<TRGB>();
  rgb->SetData(r, g, b, a, position);
  return rgb;
}

TRGBPtr RGBFromString(const String& text) {
  auto rgb = std::make_shared<TRGB>();
  rgb->FromString(text);
  return rgb;
}
