/*
 * Builds, prints and saves single animation keys.
 */
#include "framework/vector/vector_anim_step.h"

String TAVectorAnimStep::ToString() const {
  return "(STATE: " + (state ? state->ToString() : String()) + ", Per = " + String::FromFloat(per) +
         " n = " + String::FromInt(n) + ")";
}

// Only the progress is written here; the pose index is written by the animation that owns the key,
// in TAppVectorAnim::Save.
void TAVectorAnimStep::Save(const TBlockFilePtr& block, int index) const {
  AddFloatToBlock(block, "StatesPer", per, index, 0);
}

TAVectorAnimStepPtr CreateVectorAnimStep(const TAppVectorStatePtr& state, int n, float per) {
  auto step = std::make_shared<TAVectorAnimStep>();
  step->state = state;
  step->n = n;
  step->per = per;
  return step;
}
