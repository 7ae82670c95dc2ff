#include "match3/data/chip_data.h"

#include "match3/game/game.h"
#include "match3/support/m3_env.h"

float TM3ChipData::RemAlpha = 1;
int TM3ChipData::RemR = 255;
int TM3ChipData::RemG = 255;
int TM3ChipData::RemB = 255;

void TM3ChipData::LoadGFX() {
  M3LoadImages(gfx);
  M3LoadImages(gfxShadow);
}

void TM3ChipData::FreeGFX() {}

bool TM3ChipData::SoftwareShadow() const {
  return gfxShadow.empty() || !gfxShadow.front();
}

void TM3ChipData::DrawShadow(int, int, int) {
  TM3Canvas& canvas = M3Env().Canvas();
  RemAlpha = canvas.GetAlpha();
  canvas.GetColor(RemR, RemG, RemB);
  if (SoftwareShadow()) {
    // The shadow is not drawn: black at the board's shadow alpha, restored at once.
    canvas.SetColor(0, 0, 0);
    canvas.SetAlpha(myM3Game ? myM3Game->ChipShadowAlpha : 0);
    canvas.SetAlpha(RemAlpha);
    canvas.SetColor(RemR, RemG, RemB);
  }
}

void TM3ChipData::DrawGFX(int x, int y, int frame, bool restoreAlpha) {
  TM3Canvas& canvas = M3Env().Canvas();
  canvas.SetColor(255, 255, 255);
  if (restoreAlpha) canvas.SetAlpha(RemAlpha);
  // A kind without that image (a plain kind, or a bad frame number) draws nothing.
  const auto img = GetGFX(frame);
  if (img) canvas.DrawImage(*img, static_cast<float>(x), static_cast<float>(y));
}

void TM3ChipData::Draw(int x, int y, int frame) {
  DrawShadow(x, y, frame);
  DrawGFX(x, y, frame, true);
}

std::shared_ptr<TM3Img> TM3ChipData::GetGFX(int frame) const {
  if (frame < 0 || frame >= static_cast<int>(gfx.size())) return nullptr;
  return gfx[static_cast<std::size_t>(frame)];
}
