/*
 * Plays the title as a chain of stages: the logo drops, rests, the second image flares up, rests,
 * and the side texts slide in. Draw first lets Update advance the chain, then paints the current
 * stage. State names the stage, Per runs from 0 to 1 within a moving one, and Time is the clock
 * reading before which nothing advances. The images are shared by all logos and must be loaded by
 * Setup; a missing one is simply not drawn.
 */
#include "frontend/menu/orvel_logo.h"

#include "app/system/app_clock.h"
#include "app/system/graphics_mode.h"
#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "framework/values/timing.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

namespace {

constexpr float kIIY = TOrvelLogo::y + TOrvelLogo::AddIIY;
constexpr float kLeftTextX = TOrvelLogo::x - TOrvelLogo::TextDist;
constexpr float kRightTextX = TOrvelLogo::x + TOrvelLogo::TextDist + TOrvelLogo::ad3x;
constexpr float kRightTextY = kIIY - 4;
constexpr float kFlareTop = 0.65f;

void DrawAt(int slot, float px, float py) {
  const auto& image = TOrvelLogo::Images[static_cast<std::size_t>(slot)];
  if (image) DrawImage(image, px, py);
}

void Grow(float& per, float step) {
  // The stages end on an exact Per == 1, so the step has to land on 1 and not pass it.
  per = MoveTowards(per, 1, step, -1);
}

}  // namespace

void InitFrontendClassValues() {
  TOrvelLogo::Images = {};
}

void TOrvelLogo::Setup() {
  for (int i = 0; i < 4; ++i) {
    auto image =
        LoadImage(bDir + "local/" + Lang + "/gfx/mainMenu/logo-" + String::FromInt(i) + ".png");
    Images[static_cast<std::size_t>(i)] = image;
    if (!image) continue;
    // The handles sit on whole pixels: halves of odd sizes are cut down.
    const int w = ImageWidth(image);
    const int h = ImageHeight(image);
    // The handles fix which point of each image stays put: the middle for 0 and 1, the right edge
    // for 2 and the left edge for 3, so the side texts extend outwards whatever their width. Image
    // 0 is held 6 pixels left of its middle: width 101 gives 50 - 6 = 44.
    switch (i) {
      case 0:
        SetImageHandle(image, static_cast<float>(w / 2 - 6), static_cast<float>(h / 2));
        break;
      case 1:
        SetImageHandle(image, static_cast<float>(w / 2), static_cast<float>(h / 2));
        break;
      case 2:
        SetImageHandle(image, static_cast<float>(w), static_cast<float>(h / 2));
        break;
      default:
        SetImageHandle(image, 0, static_cast<float>(h / 2));
        break;
    }
  }
}

void TOrvelLogo::Draw_LogoShow() {
  // Starts 200 above the resting place and gathers speed: about 141 above at Per 0.5, and 0 at Per
  // 1.
  DrawAt(0, x, y - 200 * Cos(90 * Per));
}

void TOrvelLogo::Draw_II() {
  DrawAt(0, x, y);
  float glow = 0;
  // The glow climbs to 1 at Per 0.65 and falls back to 0 at Per 1; at 0.325 and again at 0.825 it
  // is about 0.71. The image fades in with the climb and stays solid during the fall.
  if (Per <= kFlareTop) {
    glow = Sin(90 * Per / kFlareTop);
    SetAlpha(glow);
  } else {
    glow = Sin(90 * (1 - (Per - kFlareTop) / (1 - kFlareTop)));
    SetAlpha(1);
  }
  DrawAt(1, x, kIIY);
  // Three light passes go over the image, all fading with the glow: one at normal size, a red one
  // up to 1.2 times as large and an orange one up to 1.1 times.
  SetBlend(Blend::Light);
  SetAlpha(glow);
  DrawAt(1, x, kIIY);
  SetColor(255, 0, 0);
  SetScale(1 + 0.2f * glow, 1 + 0.2f * glow);
  DrawAt(1, x, kIIY);
  SetColor(255, 150, 0);
  SetScale(1 + 0.1f * glow, 1 + 0.1f * glow);
  DrawAt(1, x, kIIY);
  // Scale, colour, blend and alpha are put back, or the lights drawn next would inherit them.
  SetScale(1, 1);
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetAlpha(1);
}

void TOrvelLogo::Draw_LogoAndII() {
  DrawAt(0, x, y);
  DrawAt(1, x, kIIY);
}

void TOrvelLogo::Draw_Texts() {
  Draw_LogoAndII();
  // The texts start 128 pixels further out and close in as they appear. At Per 1 the slide is 0
  // and the alpha 1, which matches Draw_All, so the change to the final stage does not jump.
  const float slide = 128 * Cos(90 * Per);
  SetAlpha(Sin(90 * Per));
  DrawAt(2, kLeftTextX - slide, kIIY);
  DrawAt(3, kRightTextX + slide, kRightTextY);
  SetAlpha(1);
}

void TOrvelLogo::Draw_All() {
  Draw_LogoAndII();
  DrawAt(2, kLeftTextX, kIIY);
  DrawAt(3, kRightTextX, kRightTextY);
}

void TOrvelLogo::Draw() {
  Update();
  DrawStandardSettings();
  switch (State) {
    case kDrop:
    // Per is still 1 during this rest, so the drop's formula holds the logo at y.
    case kAfterDrop:
      Draw_LogoShow();
      break;
    case kFlare:
      Draw_II();
      break;
    case kAfterFlare:
      Draw_LogoAndII();
      break;
    case kSideTexts:
      Draw_Texts();
      break;
    default:
      Draw_All();
      break;
  }
  DrawLights();
}

void TOrvelLogo::Update_LogoShow() {
  if (Per == 1) {
    State = kAfterDrop;
    Time = AppMilliSecs() + 250;
  } else {
    Grow(Per, 0.01f);
  }
}

void TOrvelLogo::Update_II() {
  if (Per == 1) {
    State = kAfterFlare;
    Time = AppMilliSecs() + 500;
  } else {
    Grow(Per, 0.005f);
  }
}

void TOrvelLogo::Update_Texts() {
  if (Per == 1) {
    State = kComplete;
  } else {
    Grow(Per, 0.02f);
  }
}

void TOrvelLogo::Update() {
  const int now = AppMilliSecs();
  // Serves both the starting delay and the rests between stages.
  if (now < Time) return;
  switch (State) {
    case kDrop:
      Update_LogoShow();
      break;
    case kAfterDrop:
      if (now > Time) {
        State = kFlare;
        // Reset here and not when the drop ends, because the rest is still drawn from Per; at 0
        // the logo would leap back up.
        Per = 0;
      }
      break;
    case kFlare:
      Update_II();
      break;
    case kAfterFlare:
      if (now > Time) {
        State = kSideTexts;
        Per = 0;
      }
      break;
    case kSideTexts:
      Update_Texts();
      break;
    default:
      break;
  }
}
