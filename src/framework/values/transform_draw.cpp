#include "framework/values/transform.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

namespace {

// One chart of the scale keys: each segment from the previous key to the next, for x in red
// and then y in green. `steps` holds a segment at its later key's value.
void DrawChart(const std::vector<TTFRPtr>& keys, float x, float y, float w, float h, bool steps) {
  SetColor(100, 100, 100);
  DrawRect(x, y + h * 0.5f, w, 1);
  const int left = Int(x);
  const int top = Int(y);
  const auto column = [&](const TTFR& key) {
    return TTransform::CountTrackX(left, key.Position, w);
  };
  const auto row = [&](float value) { return TTransform::CountTrackY(top, value, h); };
  for (std::size_t k = 1; k < keys.size(); ++k) {
    const TTFR& a = *keys[k - 1];
    const TTFR& b = *keys[k];
    SetColor(255, 0, 0);
    DrawLine(column(a), row(steps ? b.sx : a.sx), column(b), row(b.sx));
    SetColor(0, 255, 0);
    DrawLine(column(a), row(steps ? b.sy : a.sy), column(b), row(b.sy));
  }
}

}  // namespace

int TTransform::DrawSolid(float x, float y, float w, float h) const {
  DrawChart(tfr, x, y, w, h, true);
  return 0;
}

int TTransform::Draw(float x, float y, float w, float h) const {
  DrawChart(tfr, x, y, w, h, false);
  return 0;
}
