/*
 * Draws a character and runs its mouth and eye timers against the application clock. StartLips
 * sets the time at which talking ends, and Update then steps the mouth until that time passes; the
 * eyes run on their own, whether or not it talks.
 */
#include "story/characters/speaker.h"

#include "app/system/app_clock.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

namespace {

constexpr int kLipsFrameMs = 250;
constexpr int kBlinkMs = 250;
constexpr int kFirstBlinkMs = 3000;

}  // namespace

void TChar::Draw(float x, float y, int side, float scale, float alpha) {
  if (!Character) return;
  SetScale(scale, scale);
  SetRotation(0);
  SetAlpha(alpha);
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  Character->Draw(x, y, side);
  // Only the scale is put back; alpha, blend and colour stay as set for whatever is drawn next.
  SetScale(1, 1);
}

void TChar::UpdateLips() {
  const int now = AppMilliSecs();
  if (isTalking == 0) {
    if (now > LipsTime) LipsFrame = 0;
  } else if (now > TalkingTime) {
    StopLips();
  } else if (now > LipsTime) {
    LipsTime = now + kLipsFrameMs;
    LipsFrame = (LipsFrame + 1) % 4;
  }
}

void TChar::UpdateEyes() {
  const int now = AppMilliSecs();
  if (now <= EyesTime) return;
  EyesSwitch = EyesSwitch == 0 ? 1 : 0;
  // A blink lasts 250 ms, and the wait before the next is 2500 plus 500 to 1000, so about 3000 to
  // 3500 ms.
  EyesTime = EyesSwitch == 1 ? now + kBlinkMs : now + 2500 + Rand(500, 1000);
}

void TChar::Update() {
  UpdateLips();
  UpdateEyes();
}

void TChar::Reset() {
  EyesSwitch = 0;
  EyesTime = AppMilliSecs() + kFirstBlinkMs;
  LipsFrame = 0;
  isTalking = 0;
}

void TChar::StopLips() {
  isTalking = 0;
  LipsFrame = 0;
}

void TChar::StartLips(int ms) {
  // A new call replaces the end time and does not add to it.
  TalkingTime = AppMilliSecs() + ms;
  isTalking = 1;
}

TCharPtr CreateChar(int id) {
  auto speaker = std::make_shared<TChar>();
  speaker->Character = FindCharacterById(id);
  return speaker;
}
