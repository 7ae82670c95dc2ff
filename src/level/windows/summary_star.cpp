/*
 * Stars join one shared list when created and move forward only when they are drawn, so the
 * animation runs just while the draw function is called frame after frame. A finished star stays
 * in the list, at rest, until the list is cleared.
 */
#include "level/windows/summary_star.h"

#include "app/system/app_clock.h"
#include "framework/values/timing.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

void TSummaryStar::Update() {
  per = MoveTowards(per, 1, Speed, -1);
  // The sine makes the growth slow down towards its end: at per 0.5, e is about 0.71. At per 1 the
  // rotation is 720 + dRot, which looks the same as the tilt alone.
  const float e = Sin(90 * per);
  Rot = 720 * e + dRot * e;
  ScaleX = ScaleY = Alpha = e;
}

void TSummaryStar::Draw(float yOffset) {
  if (AppMilliSecs() < StartTime) return;
  Update();
  SetScale(ScaleX, ScaleY);
  SetRotation(Rot);
  SetAlpha(Alpha);
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  if (image) DrawImage(image, x, y + yOffset);
}

std::shared_ptr<TSummaryStar> CreateSummaryStar(int x, int y, int tilt, int delay) {
  auto star = std::make_shared<TSummaryStar>();
  star->x = static_cast<float>(x);
  star->y = static_cast<float>(y);
  star->dRot = static_cast<float>(tilt);
  star->StartTime = AppMilliSecs() + delay;
  SummaryStarsList.AddLast(star);
  return star;
}

void ClearSummaryStars() {
  SummaryStarsList.Clear();
}

void DrawSummaryStars(float yOffset) {
  for (const auto& star : SummaryStarsList) star->Draw(yOffset);
}
