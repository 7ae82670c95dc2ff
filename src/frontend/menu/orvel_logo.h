#pragma once

#include <array>

#include "platform/graphics/image.h"

/// The main menu's animated title. One second after the menu is first entered the logo
/// drops in from above, the mark under it fades in with a red and orange flare, and the two
/// side texts slide in from left and right; then it stays complete. It advances inside its
/// drawing, so it moves on under the menu's windows too, and its phase is never reset: the
/// show plays once per run.
class TOrvelLogo {
 public:
  /// The phases of `State`, in the order they play.
  enum : int { kDrop, kAfterDrop, kFlare, kAfterFlare, kSideTexts, kComplete };
  int State = kDrop;
  float Per = 0;
  /// Clock time before which nothing advances.
  int Time = 0;

  static constexpr float x = 512;
  static constexpr float y = 100;
  static constexpr float AddIIY = 90;
  static constexpr int TextDist = 52;
  static constexpr int ad3x = -6;
  /// The logo, the mark under it, the left and the right side text; empty until set-up.
  static inline std::array<TImagePtr, 4> Images;

  virtual ~TOrvelLogo() = default;

  /// Loads the four images of the language and sets their handles.
  static void Setup();
  virtual void Draw_LogoShow();
  virtual void Draw_II();
  virtual void Draw_LogoAndII();
  virtual void Draw_Texts();
  virtual void Draw_All();
  virtual void DrawLights() {}
  /// Advances, then draws the current phase.
  virtual void Draw();
  virtual void Update_LogoShow();
  virtual void Update_II();
  virtual void Update_Texts();
  virtual void Update();
};

/// Gives the front end's class-level values their empty start.
void InitFrontendClassValues();
