/*
 * Shows a suggested swap as two arrows that fade out after a time limit or a click. Set records
 * where both chips are drawn, and later movement of the chips is not followed. Draw calls Update
 * itself, so calling Update separately as well would advance the fade twice. Both return true once
 * the hint has faded.
 */
#include "match3/game/swap_hint.h"

#include "match3/board/chip.h"
#include "match3/support/m3_canvas.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"
#include "platform/core/math.h"

std::shared_ptr<TM3Img> TSwapHint::arrow;

TSwapHint::TSwapHint() {
  Time = M3Env().AppMilliSecs() + 3000;
}

void TSwapHint::Set(const std::shared_ptr<TM3Chip>& chip1, const std::shared_ptr<TM3Chip>& chip2) {
  Chip1 = chip1;
  Chip2 = chip2;
  if (chip1) {
    x1 = M3Int(chip1->actDrawX);
    y1 = M3Int(chip1->actDrawY);
  }
  if (chip2) {
    x2 = M3Int(chip2->actDrawX);
    y2 = M3Int(chip2->actDrawY);
  }
  // Rounded before truncation so that a vertical pair reads exactly 90 degrees.
  const float angle = ATan2(static_cast<float>(y2 - y1), static_cast<float>(x2 - x1));
  // With the first chip directly above the second, rot1 is 90 and rot2 is 270; with it directly to
  // the left, they are 0 and 180.
  rot1 = M3Int(std::round(angle * 1000.0f) / 1000.0f);
  rot2 = rot1 + 180;
}

bool TSwapHint::Update() {
  TM3Env& env = M3Env();
  // The arrows suit a pair in one row or column, so any other pair is hidden at once.
  if (x1 != x2 && y1 != y2) {
    Alpha = 0;
    dAlpha = 0;
  }
  // A Time of 0 has already passed, so the expiry test below starts the fade.
  if (env.MouseLeftPressed() != 0) Time = 0;
  M3StepTowards(Alpha, dAlpha, 0.05f, 0.05f);
  if (env.AppMilliSecs() > Time) dAlpha = 0;
  return Alpha == 0 && dAlpha == 0;
}

bool TSwapHint::Draw() {
  const bool done = Update();
  TM3Canvas& canvas = M3Env().Canvas();
  canvas.SetScale(1, 1);
  canvas.SetRotation(0);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetAlpha(Alpha);
  canvas.SetColor(255, 255, 255);
  float bx1, by1, bx2, by2;
  // The arrows are shifted 16 to opposite sides of the line between the chips, which keeps them on
  // separate tracks.
  if (x1 == x2) {
    bx1 = static_cast<float>(x1 + 16);
    by1 = static_cast<float>(y1);
    bx2 = static_cast<float>(x2 - 16);
    by2 = static_cast<float>(y2);
  } else {
    bx1 = static_cast<float>(x1);
    by1 = static_cast<float>(y1 + 16);
    bx2 = static_cast<float>(x2);
    by2 = static_cast<float>(y2 - 16);
  }
  const float frames = M3Env().Delta();
  const auto drawArrow = [&](TPulsar& pulsar, int rot, float bx, float by) {
    const float vy = pulsar.UpdateBy(frames);
    const float vx = pulsar.UpdateBy(frames);
    // The shift runs along rot: a pulse of 0 leaves the arrow at its base, and 1 moves it by the
    // full Dist, as Sin(90) is 1.
    const float y = by + Sin(static_cast<float>(rot)) * Sin(90 * vy) * Dist;
    const float x = bx + Cos(static_cast<float>(rot)) * Sin(90 * vx) * Dist;
    canvas.SetRotation(static_cast<float>(rot));
    if (arrow) canvas.DrawImage(*arrow, x, y);
  };
  drawArrow(*p1, rot1, bx1, by1);
  drawArrow(*p2, rot2, bx2, by2);
  return done;
}
