#include "framework/values/dim.h"

#include "framework/text/string_helpers.h"

namespace {

String Join(std::initializer_list<String> parts) {
  String out;
  bool first = true;
  for (const auto& part : parts) {
    if (!first) out += ",";
    out += part;
    first = false;
  }
  return out;
}

}  // namespace

String TDim::ToString() const {
  const auto f = [](float value) { return String::FromFloat(value); };
  return Join({f(x), f(y), f(w), f(h), f(x1), f(y1), f(x2), f(y2), f(position),
               String::FromInt(isBezier), String::FromInt(isSplaszczenie)});
}

TDimPtr TDim::Copy() const {
  return CreateDim(x, y, w, h, position, 0, 0, 0, 0);
}

void TDim::SetDataFromOtherDim(const TDim& other) {
  x = other.x;
  y = other.y;
  w = other.w;
  h = other.h;
  x1 = other.x1;
  y1 = other.y1;
  x2 = other.x2;
  y2 = other.y2;
  position = other.position;
  isBezier = other.isBezier;
}

void TDim::SetData(float newX, float newY, float newW, float newH) {
  x = newX;
  y = newY;
  w = newW;
  h = newH;
}

void TDim::CountCorners() {
  x1 = x;
  y1 = y;
  x2 = x + w;
  y2 = y + h;
}

void TDim::FromString(const String& text) {
  const auto pieces = SplitTextToArray(text, ",");
  float* floats[] = {&x, &y, &w, &h, &x1, &y1, &x2, &y2, &position};
  int* ints[] = {&isBezier, &isSplaszczenie};
  for (std::size_t i = 0; i < pieces.size() && i < 11; ++i) {
    if (i < 9) {
      *floats[i] = pieces[i].ToFloat();
    } else {
      *ints[i - 9] = pieces[i].ToInt();
    }
  }
}

TDimPtr CreateDimPoint(float x, float y, float position) {
  auto dim = std::make_shared<TDim>();
  dim->x = x;
  dim->y = y;
  dim->position = position;
  return dim;
}

TDimPtr CreateDim(float x, float y, float w, float h, float position, float x1, float y1, float x2,
                  float y2) {
  auto dim = std::make_shared<TDim>();
  dim->SetData(x, y, w, h);
  dim->position = position;
  dim->x1 = x1;
  dim->y1 = y1;
  dim->x2 = x2;
  dim->y2 = y2;
  return dim;
}

TDimPtr DimFromString(const String& text) {
  auto dim = std::make_shared<TDim>();
  dim->FromString(text);
  return dim;
}

String ValueToString(const std::shared_ptr<TObject>& value) {
  return value ? value->ToString() : String();
}
