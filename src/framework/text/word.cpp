#include "framework/text/word.h"

#include "platform/core/math.h"
#include "platform/graphics/font.h"

float TWord::Draw(float x, float y) const {
  DrawText(t, static_cast<float>(Int(x)), static_cast<float>(Int(y)));
  return width;
}
