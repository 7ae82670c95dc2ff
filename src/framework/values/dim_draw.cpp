#include "framework/values/dim.h"
#include "platform/graphics/draw.h"

void TDim::DrawDimRect() {
  CountCorners();
  SetScale(1, 1);
  SetRotation(0);
  if (w == 0 && h == 0) {
    DrawRect(x1, y1, 1, 1);
    return;
  }
  DrawLine(x1, y1, x2, y1);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2, y2, x1, y2);
  DrawLine(x1, y2, x1, y1);
}
