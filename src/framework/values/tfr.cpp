/*
 * Fills, copies and converts scale and rotation keys, and turns a progress into an eased one. The
 * easing kind travels only through the text form, as its fifth number: SetData does not touch it,
 * and so neither do Copy and CreateTFR.
 */
#include "framework/values/tfr.h"

#include "framework/text/string_helpers.h"
#include "platform/core/math.h"

String TTFR::ToString() const {
  return String::FromFloat(sx) + "," + String::FromFloat(sy) + "," + String::FromFloat(Rotation) +
         "," + String::FromFloat(Position) + "," + String::FromInt(isSplaszczenie);
}

TTFRPtr TTFR::Copy() const {
  return CreateTFR(sx, sy, Rotation, Position);
}

void TTFR::SetData(float newSx, float newSy, float rotation, float position) {
  sx = newSx;
  sy = newSy;
  Rotation = rotation;
  Position = position;
}

// The target keeps its own easing kind.
void TTFR::SetDataFromOtherTFR(const TTFR& other) {
  SetData(other.sx, other.sy, other.Rotation, other.Position);
}

float TTFR::GetSplatPer(float t) const {
  switch (isSplaszczenie) {
    case 0:
      return t;
    case 1:
      return Sin(90 * t);
    case 2:
      // Reaches 1 at t 0.5 and is back at 0 at t 1, so the eased progress ends where it began.
      return Sin(180 * t);
    case 3:
      return Sin(360 * t);
    case 4:
      // The cosine kinds start at 1, not 0; this one falls to 0 at t 1.
      return Cos(90 * t);
    case 5:
      return Cos(180 * t);
    case 6:
      return Cos(360 * t);
    default:
      return 0;
  }
}

void TTFR::FromString(const String& text) {
  const auto pieces = SplitTextToArray(text, ",");
  float* floats[] = {&sx, &sy, &Rotation, &Position};
  for (std::size_t i = 0; i < pieces.size() && i < 5; ++i) {
    if (i < 4) {
      *floats[i] = pieces[i].ToFloat();
    } else {
      isSplaszczenie = pieces[i].ToInt();
    }
  }
}

TTFRPtr CreateTFR(float sx, float sy, float rotation, float position) {
  auto tfr = std::make_shared<TTFR>();
  tfr->SetData(sx, sy, rotation, position);
  return tfr;
}

TTFRPtr TFRFromString(const String& text) {
  auto tfr = std::make_shared<TTFR>();
  tfr->FromString(text);
  return tfr;
}
