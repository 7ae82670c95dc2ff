/*
 * Spirals ghosts of chips into a centre point. CreateM3ChipFantom stores the start as an angle and
 * a distance from that centre, and `per` then runs from 0 to 1 to drive position, size and
 * opacity. Draw calls Update itself, so drawing a fantom twice in a frame would move it twice.
 */
#include "match3/pieces/fantom.h"

#include <cmath>

#include "match3/board/chip.h"
#include "match3/data/chip_data.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"
#include "platform/core/math.h"

TList<TM3ChipFantom> ChipFantomsList;

std::shared_ptr<TM3ChipFantom> CreateM3ChipFantom(const std::shared_ptr<TM3Chip>& chip, float x,
                                                  float y, float cx, float cy, float speed) {
  auto fantom = std::make_shared<TM3ChipFantom>();
  fantom->x = x;
  fantom->y = y;
  fantom->cx = cx;
  fantom->cy = cy;
  fantom->speed = speed;
  fantom->Angle = ATan2(y - cy, x - cx);
  fantom->Dist = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
  fantom->c = chip;
  if (chip) chip->DestroyNow();
  ChipFantomsList.AddLast(fantom);
  return fantom;
}

void DrawChipFantoms() {
  for (const auto& fantom : ChipFantomsList) fantom->Draw();
}

void TM3ChipFantom::Update() {
  // The fantom may end here and still finishes this update.
  const auto self = shared_from_this();
  // Tested before `per` advances, so the fantom ends one update after reaching 1. Destroy clears
  // `c`, which makes the Draw in progress stop before it draws the chip.
  if (per == 1) Destroy();
  per += speed * M3Env().Delta();
  if (per > 1) per = 1;
  const float a = Angle + 360 * per;
  // With Dist 100 and `per` 0.5 the ghost is half a turn round and 50 from the centre.
  x = cx + Cos(a) * Dist * (1 - per);
  y = cy + Sin(a) * Dist * (1 - per);
}

void TM3ChipFantom::Draw() {
  const auto self = shared_from_this();
  Update();
  TM3Canvas& canvas = M3Env().Canvas();
  canvas.SetAlpha(1 - per);
  canvas.SetScale(1 - per, 1 - per);
  canvas.SetColor(255, 255, 255);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetRotation(0);
  if (!c || !c->cd) return;
  c->cd->Draw(M3Int(x), M3Int(y), 0);
  if (TM3Chip::ChipLight) {
    canvas.SetBlend(M3Blend::Light);
    // The glow rises from 0 to 0.5 at halfway and falls back to 0.
    canvas.SetAlpha(per <= 0.5f ? per : 1 - per);
    canvas.DrawImage(*TM3Chip::ChipLight, x, y);
    canvas.SetBlend(M3Blend::Alpha);
  }
}

void TM3ChipFantom::Destroy() {
  const auto self = shared_from_this();
  ChipFantomsList.Remove(self);
  if (c) {
    c->Free();
    c->myFantom.reset();
  }
  c = nullptr;
}
