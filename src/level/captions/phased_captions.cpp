/*
 * Plays captions whose life is cut into three phases. Each update() finds the phase holding `per`,
 * turns it into that phase's own progress from 0 to 1 and passes this to the matching step, which
 * sets position, rotation, scale and alpha. The steps are written to meet at the phase borders, so
 * changing an end value in one means changing the start value in the next. Start delays set in the
 * constructors stagger captions that are added together.
 */
#include "level/captions/phased_captions.h"

#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "framework/core/frame_delta.h"
#include "platform/core/math.h"

namespace {

constexpr float kLayoutCentreX = 512;
constexpr float kLayoutCentreY = 384;
/// How far the rising captions climb per frame.
constexpr float kRise = 0.5f;

void Place(TCaption& caption, int image, int delay, int life, float atX, float atY) {
  caption.n = image;
  // The caption is listed at once but stays idle until the delay has passed.
  caption.StartTime = AppMilliSecs() + delay;
  caption.LifeTime = life;
  caption.x = atX;
  caption.y = atY;
}

/// Runs the step of the first of three phases that holds `per`.
template <typename Caption, typename Step0, typename Step1, typename Step2>
void RunPhases(Caption& caption, const float (&bounds)[4], Step0 step0, Step1 step1, Step2 step2) {
  // CheckPer() stores the progress that the step then reads, so the two must stay paired. A value
  // on a shared border goes to the earlier phase. Bounds running from 0 to 1 cover the whole
  // clamped range of `per`.
  if (caption.CheckPer(0, caption.per, bounds[0], bounds[1])) {
    step0(caption.pe[0]);
  } else if (caption.CheckPer(1, caption.per, bounds[1], bounds[2])) {
    step1(caption.pe[1]);
  } else if (caption.CheckPer(2, caption.per, bounds[2], bounds[3])) {
    step2(caption.pe[2]);
  }
}

}  // namespace

TBeginCaption::TBeginCaption() {
  // Only the y given here lasts, because each step of update() sets x anew.
  Place(*this, 1, 750, 3000, kLayoutCentreX, kLayoutCentreY);
}

bool TBeginCaption::CheckPer(int i, float value, float a, float b) {
  return CheckCaptionPer(value, a, b, pe[static_cast<std::size_t>(i)]);
}

void TBeginCaption::update() {
  static constexpr float kBounds[4] = {0, 0.25f, 0.75f, 1};
  RunPhases(
      *this, kBounds, [this](float p) { _Update_Begin(p); }, [this](float p) { _Update_Normal(p); },
      [this](float p) { _Update_End(p); });
}

void TBeginCaption::_Update_Begin(float p) {
  // Slides from -488 to 462, slowing down; the middle phase drifts from 462 to 562, and the last
  // one leaves from 562 for 1512.
  x = -488 + 950 * Sin(90 * p);
  alpha = p;
  scalex = scaley = 1;
}

void TBeginCaption::_Update_Normal(float p) {
  x = 462 + 100 * p;
  alpha = 1;
  scalex = scaley = 1;
  rot = 0;
}

void TBeginCaption::_Update_End(float p) {
  x = 562 + 950 * Sin(90 * p);
  alpha = 1 - p;
  scalex = scaley = 1;
  rot = 0;
}

TBeginGoCaption::TBeginGoCaption() {
  Place(*this, 0, 3000, 2000, kLayoutCentreX, kLayoutCentreY);
}

bool TBeginGoCaption::CheckPer(int i, float value, float a, float b) {
  return CheckCaptionPer(value, a, b, pe[static_cast<std::size_t>(i)]);
}

void TBeginGoCaption::update() {
  static constexpr float kBounds[4] = {0, 0.5f, 0.7f, 1};
  // The climb is added to y frame by frame, outside the phases, so it runs through all three.
  y -= kRise * delta;
  RunPhases(
      *this, kBounds, [this](float p) { _Update_Begin(p); }, [this](float p) { _Update_Wait(p); },
      [this](float p) { _Update_End(p); });
}

void TBeginGoCaption::_Update_Begin(float p) {
  LastUpdated = 1;
  // Four full turns end upright at 1440 degrees. The spin-out starts at 720, also upright, so the
  // change of value does not show.
  rot = 1440 * Sin(90 * p);
  alpha = Sin(90 * p);
  scalex = scaley = Sin(90 * p) + 0.25f * Cos(90 * p);
}

void TBeginGoCaption::_Update_Wait(float /*p*/) {
  // The sound needs a spin-in update right before the first wait update.
  if (LastUpdated == 1) PlayBeginGoSound();
  // Marks the wait as entered, which keeps the sound from playing again on later wait frames.
  LastUpdated = 2;
}

void TBeginGoCaption::_Update_End(float p) {
  // q falls from 1 to 0, so the spin-in formulas run backwards: two turns unwind while the scale
  // shrinks from 1 to 0.25 and alpha reaches 0.
  const float q = 1 - p;
  rot = 720 * Sin(90 * q);
  alpha = Sin(90 * q);
  scalex = scaley = Sin(90 * q) + 0.25f * Cos(90 * q);
}

TWinCaption::TWinCaption() {
  Place(*this, 2, 100, 3000, kLayoutCentreX, kLayoutCentreY);
}

bool TWinCaption::CheckPer(int i, float value, float a, float b) {
  return CheckCaptionPer(value, a, b, pe[static_cast<std::size_t>(i)]);
}

void TWinCaption::update() {
  static constexpr float kBounds[4] = {0, 0.33f, 0.66f, 1};
  y -= kRise * delta;
  rot = 0;
  RunPhases(
      *this, kBounds, [this](float p) { _Update_Begin(p); }, [this](float p) { _Update_Wait(p); },
      [this](float p) { _Update_End(p); });
}

void TWinCaption::_Update_Begin(float p) {
  alpha = Sin(90 * p);
  // One pulse per phase: 1.25 at both ends and 0.75 in the middle, so the phases join at 1.25.
  scalex = scaley = 1 + 0.25f * Cos(360 * p);
}

void TWinCaption::_Update_Wait(float p) {
  // Alpha is not touched here and keeps the value of the last fade-in frame.
  scalex = scaley = 1 + 0.25f * Cos(360 * p);
}

void TWinCaption::_Update_End(float p) {
  const float q = 1 - p;
  alpha = Sin(90 * q);
  scalex = scaley = 1 + 0.25f * Cos(360 * q);
}

TCashCaption::TCashCaption(int atX, int atY) {
  Place(*this, 7, 0, 1500, static_cast<float>(atX), static_cast<float>(atY));
  alpha = 0;
}

bool TCashCaption::CheckPer(int i, float value, float a, float b) {
  return CheckCaptionPer(value, a, b, Pe[static_cast<std::size_t>(i)]);
}

void TCashCaption::update() {
  // The borders fall at 300 and 900 ms of the 1500 ms life. The progress is kept in the object,
  // not shared by the class.
  if (CheckPer(0, per, 0, 0.2f)) {
    _Update_Begin(Pe[0]);
  } else if (CheckPer(1, per, 0.2f, 0.6f)) {
    _Update_Wait(Pe[1]);
  } else if (CheckPer(2, per, 0.6f, 1)) {
    _Update_End(Pe[2]);
  }
}

void TCashCaption::_Update_Begin(float p) {
  alpha = Sin(90 * p);
  scalex = scaley = Sin(90 * p);
}

void TCashCaption::_Update_Wait(float /*p*/) {
  alpha = 1;
  scalex = scaley = 1;
}

void TCashCaption::_Update_End(float p) {
  alpha = 1 - p;
  y -= kRise * delta;
}

void CreateBeginCaptions() {
  // GetReady starts after 750 ms and enters its last phase at 750 + 0.75 * 3000 = 3000 ms, just
  // when Go starts, so one leaves as the other spins in.
  AddCaption(std::make_shared<TBeginCaption>());
  AddCaption(std::make_shared<TBeginGoCaption>());
}

void CreateWinCaption() {
  AddCaption(std::make_shared<TWinCaption>());
}

void CreateCashCaption(int x, int y) {
  AddCaption(std::make_shared<TCashCaption>(x, y));
}
