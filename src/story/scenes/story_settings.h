#pragma once

#include "app/scene/screen.h"

/// The values shared by every story screen and by the raid scenes: how fast a caption
/// appears, how long before a scene's end the switch to the next begins, and how fast the
/// black fades run. They are constants of the program.
class StorySettings : public TScreen {
 public:
  static constexpr float TextShowSpeed = 0.01f;
  static constexpr int BeforeHideTime = 1000;
  static constexpr float FadeSpeed = 0.025f;
};

/// Moves a progress toward 1 over `lifeTime` ms less `BeforeHideTime`; a time of
/// `BeforeHideTime` or less leaves nothing to count, so the progress is 1 at once.
float AdvanceDonePer(float donePer, int lifeTime);
