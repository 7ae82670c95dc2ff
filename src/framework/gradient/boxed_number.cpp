/*
 * Boxes for single numbers, with conversions that make a new box and leave the old one unchanged,
 * and the comparison used to sort float boxes.
 */
#include "framework/gradient/boxed_number.h"

#include "platform/core/math.h"

String TFloatObj::ToString() const {
  return String::FromFloat(v);
}

int TFloatObj::ToInt() const {
  return Int(v);
}

std::shared_ptr<TIntObj> TFloatObj::ToIntObj() const {
  return CreateIntObj(ToInt());
}

String TIntObj::ToString() const {
  return String::FromInt(v);
}

float TIntObj::ToFloat() const {
  // Whole numbers beyond 16777216 may be rounded, as a float holds 24 significant bits.
  return static_cast<float>(v);
}

std::shared_ptr<TFloatObj> TIntObj::ToFloatOjb() const {
  return CreateFloatObj(ToFloat());
}

std::shared_ptr<TFloatObj> CreateFloatObj(float value) {
  auto box = std::make_shared<TFloatObj>();
  box->v = value;
  return box;
}

std::shared_ptr<TIntObj> CreateIntObj(int value) {
  auto box = std::make_shared<TIntObj>();
  box->v = value;
  return box;
}

int FloatObjSortFunction(const TFloatObj& a, const TFloatObj& b) {
  // With a = 0.5 and b = 0.25 the result is -25000. Scaling comes before truncation, so that
  // fractions still count; differences below 0.00001 give 0, a tie.
  return Int(b.v * 100000 - a.v * 100000);
}
