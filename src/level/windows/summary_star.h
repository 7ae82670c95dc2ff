#pragma once

#include <memory>

#include "platform/core/list.h"
#include "platform/graphics/image.h"

/// One star of the level summary: from its start time on, each drawn frame it grows from
/// nothing while turning two full turns plus its tilt, and rests at its tilt.
class TSummaryStar {
 public:
  static inline TImagePtr image;
  static inline float Speed = 0.01f;

  float ScaleX = 1, ScaleY = 1, Rot = 0, Alpha = 1;
  float x = 0, y = 0, dRot = 0, per = 0;
  int StartTime = 0;

  virtual ~TSummaryStar() = default;
  virtual void Update();
  virtual void Draw(float yOffset);
};

/// The summary's live stars, in creation order.
inline TList<TSummaryStar> SummaryStarsList;

std::shared_ptr<TSummaryStar> CreateSummaryStar(int x, int y, int tilt, int delay);
void ClearSummaryStars();
void DrawSummaryStars(float yOffset);
