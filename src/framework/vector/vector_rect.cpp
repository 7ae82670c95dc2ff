/*
 * Outlines a quad as a closed loop of lines and wraps given corner arrays in a new quad.
 */
#include "framework/vector/vector_rect.h"

#include "platform/graphics/draw.h"

int TAppVectorRect::px = 0;
int TAppVectorRect::py = 0;

void TAppVectorRect::Draw() const {
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetAlpha(0.5f);
  SetColor(0, 200, 0);
  const auto& xs = *polyX;
  const auto& ys = *polyY;
  // The shorter array sets the count, so unequal arrays are not read past their end.
  const std::size_t count = std::min(xs.size(), ys.size());
  if (count == 0) return;
  const auto f = [](int v) { return static_cast<float>(v); };
  px = xs[0];
  py = ys[0];
  // The closing edge comes first: four corners give 0-3 here, then 0-1, 1-2 and 2-3 in the loop.
  DrawLine(f(px), f(py), f(xs[count - 1]), f(ys[count - 1]));
  for (std::size_t k = 1; k < count; ++k) {
    DrawLine(f(px), f(py), f(xs[k]), f(ys[k]));
    px = xs[k];
    py = ys[k];
  }
}

TAppVectorRectPtr CreateVectorRect(std::shared_ptr<std::vector<int>> xs,
                                   std::shared_ptr<std::vector<int>> ys) {
  auto rect = std::make_shared<TAppVectorRect>();
  rect->polyX = std::move(xs);
  rect->polyY = std::move(ys);
  return rect;
}
