/*
 * Builds the captions for a stalled or lost level: constructors set image, life and place,
 * update() derives the look from `per`, and the Create functions append to the shared list. Where
 * Destroy() is empty, `per` rests at 1 and the last value of the alpha curve remains on show.
 */
#include "level/captions/end_captions.h"

#include <cmath>
#include <memory>

#include "app/system/app_clock.h"
#include "framework/core/frame_delta.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace {

void Place(TCaption& caption, int image, int life, float atX, float atY) {
  caption.n = image;
  caption.StartTime = AppMilliSecs();
  caption.LifeTime = life;
  caption.x = atX;
  caption.y = atY;
  caption.alpha = 0;
}

}  // namespace

TNoMovesCaption::TNoMovesCaption() {
  Place(*this, 3, 3000, 512, 384);
}

void TNoMovesCaption::update() {
  // Alpha is 0 at the start, 1 after 1500 ms and 0 again at 3000 ms.
  alpha = Sin(180 * per);
}

TLoseCaption::TLoseCaption() {
  Place(*this, 4, 2000, 512, 120);
}

void TLoseCaption::update() {
  alpha = Sin(90 * per);
}

TLoseMonsterCaption::TLoseMonsterCaption() {
  n = 5;
}

TExtraCaption::TExtraCaption(int atX, int atY) {
  // The image must be chosen before SetPosition(), which measures it.
  Place(*this, Rand(3, 5), 1200, 0, 0);
  SetPosition(atX, atY);
}

void TExtraCaption::SetPosition(int atX, int atY) {
  const auto& image = img[static_cast<std::size_t>(n)];
  const float halfW = ImgWidth(image) / 2;
  const float halfH = ImgHeight(image) / 2;
  // An image 200 wide asked for at x 1000 is moved to 924.
  x = std::fmax(halfW, std::fmin(1024 - halfW, static_cast<float>(atX)));
  y = std::fmax(halfH, std::fmin(768 - halfH, static_cast<float>(atY)));
}

void TExtraCaption::update() {
  y -= 0.5f * delta;
  if (per <= 0.25f) {
    const float p = per / 0.25f;
    alpha = Sin(90 * p);
    // Grows from 0.25 to 1, so the hold begins without a jump.
    scalex = scaley = Sin(90 * p) + 0.25f * Cos(90 * p);
  } else if (per <= 0.6f) {
    alpha = 1;
    scalex = scaley = 1;
  } else {
    // q falls from 1 to 0: at `per` 0.8 it is 0.5 and half a turn is done.
    const float q = 1 - (per - 0.6f) / 0.4f;
    alpha = Sin(90 * q);
    scalex = scaley = Sin(90 * q);
    rot = 360 * (1 - q);
  }
}

void CreateLoseCaption() {
  AddCaption(std::make_shared<TLoseCaption>());
}

void CreateNoMovesCaption() {
  AddCaption(std::make_shared<TNoMovesCaption>());
}

void CreateLoseMonsterCaption() {
  AddCaption(std::make_shared<TLoseMonsterCaption>());
}

void CreateExtraCaption(int x, int y) {
  for (const auto& caption : CaptionsList) {
    const float dx = caption->x - static_cast<float>(x);
    const float dy = caption->y - static_cast<float>(y);
    // Captions still waiting or already over count too while they are listed.
    if (std::sqrt(dx * dx + dy * dy) < 256) return;
  }
  AddCaption(std::make_shared<TExtraCaption>(x, y));
}
