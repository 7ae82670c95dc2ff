/*
 * Gives timed scenes their per-frame progress; the early return keeps zero or negative durations
 * from StepPerFrame.
 */
#include "story/scenes/story_settings.h"

#include "framework/values/timing.h"

float AdvanceDonePer(float donePer, int lifeTime) {
  const int countdown = lifeTime - StorySettings::BeforeHideTime;
  if (countdown <= 0) return 1;
  return MoveTowards(donePer, 1, StepPerFrame(countdown, 60), -1);
}
