/*
 * Derives both opacity and place from one phase that runs from 0 to 1, scaled by frame time.
 */
#include "map/decorations/map_prisoners.h"

#include "framework/core/frame_delta.h"
#include "platform/core/math.h"

void TMapPrisoners::OnUpdate() {
  if (!BaseTaken) {
    BaseX = x;
    BaseTaken = true;
  }
  // The exact test works because the phase is clamped to 1 below.
  if (per == 1) per = 0;
  per += 0.0025f * delta;
  if (per > 1) per = 1;
  if (per < 0.2f) {
    SpecAlpha = per / 0.2f;
  } else if (per < 0.8f) {
    SpecAlpha = 1;
  } else {
    SpecAlpha = 1 - (per - 0.8f) / 0.2f;
  }
  // At per 0.6 the group stands 64 pixels left of its base.
  x = per < 0.2f ? BaseX : Int(static_cast<float>(BaseX) - 128 * (per - 0.2f) / 0.8f);
}
