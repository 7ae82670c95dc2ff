/*
 * Moves the pose of a node between its four uses: block file, copy, fresh state and blend. Save
 * and Load are a pair that must agree on each entry name and index, so a change to one needs the
 * same change in the other. Sizes and bounding boxes are copied between poses but not written to
 * the block.
 */
#include "framework/vector/vector_state.h"

#include "platform/core/math.h"

String TAppVectorState::ToString() const {
  return "(NAME: " + Name + ")    " + "(Dist, angle: " + String::FromFloat(Dist) + ", " +
         String::FromFloat(Angle) + ")    " + "(Rot, scale: " + String::FromFloat(Rotation) + ", " +
         String::FromFloat(ScaleX) + ", " + String::FromFloat(ScaleY) + ")    ";
}

void TAppVectorState::Save(const TBlockFilePtr& block) const {
  AddStringToBlock(block, "name", Name, 0, 0);
  AddFloatToBlock(block, "DistAngle", Dist, 0, 0);
  AddFloatToBlock(block, "DistAngle", Angle, 1, 0);
  AddFloatToBlock(block, "Transform", Rotation, 0, 0);
  AddFloatToBlock(block, "Transform", ScaleX, 1, 0);
  AddFloatToBlock(block, "Transform", ScaleY, 2, 0);
  // Alpha takes slot 0 of "RGB", which pushes the colours to slots 1 to 3; Load reads them in that
  // order.
  AddFloatToBlock(block, "RGB", Alpha, 0, 0);
  AddIntToBlock(block, "RGB", red, 1, 0);
  AddIntToBlock(block, "RGB", green, 2, 0);
  AddIntToBlock(block, "RGB", blue, 3, 0);
  AddIntToBlock(block, "n", n, 0, 0);
  // The handle is written as whole numbers, so a fraction in it does not survive a save and load.
  AddIntToBlock(block, "Handle", Int(hx), 0, 0);
  AddIntToBlock(block, "Handle", Int(hy), 1, 0);
}

void TAppVectorState::Load(const TBlockFilePtr& block) {
  Name = GetBFString(block, "name", 0);
  Dist = GetBFNumber(block, "DistAngle", 0);
  Angle = GetBFNumber(block, "DistAngle", 1);
  Rotation = GetBFNumber(block, "Transform", 0);
  ScaleX = GetBFNumber(block, "Transform", 1);
  ScaleY = GetBFNumber(block, "Transform", 2);
  Alpha = GetBFNumber(block, "RGB", 0);
  red = Int(GetBFNumber(block, "RGB", 1));
  green = Int(GetBFNumber(block, "RGB", 2));
  blue = Int(GetBFNumber(block, "RGB", 3));
  n = Int(GetBFNumber(block, "n", 0));
  hx = GetBFNumber(block, "Handle", 0);
  hy = GetBFNumber(block, "Handle", 1);
}

namespace {

// Copies the numbers and not the pointer, so measuring one pose later leaves the other's box
// alone. A null source keeps the target's box as it was; a null target gets a box first.
void CopyBox(TDimPtr& target, const TDimPtr& source) {
  if (!source) return;
  if (!target) target = std::make_shared<TDim>();
  target->x = source->x;
  target->y = source->y;
  target->w = source->w;
  target->h = source->h;
}

}  // namespace

void TAppVectorState::CopyFrom(const TAppVectorState& other) {
  Dist = other.Dist;
  Angle = other.Angle;
  Rotation = other.Rotation;
  ScaleX = other.ScaleX;
  ScaleY = other.ScaleY;
  Alpha = other.Alpha;
  red = other.red;
  green = other.green;
  blue = other.blue;
  n = other.n;
  hx = other.hx;
  hy = other.hy;
  Width = other.Width;
  Height = other.Height;
  TempWidth = other.TempWidth;
  TempHeight = other.TempHeight;
  CopyBox(tempBox, other.tempBox);
  CopyBox(box, other.box);
}

// What is not passed in keeps its default: empty name, handle 0, 0 and white.
TAppVectorStatePtr CreateVectorState(float dist, float angle, float scaleX, float scaleY,
                                     float rotation, float alpha, int n) {
  auto state = std::make_shared<TAppVectorState>();
  state->Dist = dist;
  state->Angle = angle;
  state->ScaleX = scaleX;
  state->ScaleY = scaleY;
  state->Rotation = rotation;
  state->Alpha = alpha;
  state->n = n;
  return state;
}

// The copy has an empty name, because CopyFrom leaves the name out.
TAppVectorStatePtr CopyVectorState(const TAppVectorState& state) {
  auto copy = std::make_shared<TAppVectorState>();
  copy->CopyFrom(state);
  return copy;
}

void LerpVectorState(TAppVectorState& target, const TAppVectorState& s1, const TAppVectorState& s2,
                     float t) {
  // Not clamped: t 0 gives a, t 1 gives b, and values outside that range run past the ends. From
  // 10 to 30 at 0.25 gives 15. Angles are treated as plain numbers, so 350 to 10 at 0.5 passes
  // through 180. Each field is read before it is written, so the target may be one of the two
  // sources.
  const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
  target.Dist = lerp(s1.Dist, s2.Dist);
  target.Angle = lerp(s1.Angle, s2.Angle);
  target.ScaleX = lerp(s1.ScaleX, s2.ScaleX);
  target.ScaleY = lerp(s1.ScaleY, s2.ScaleY);
  target.Alpha = lerp(s1.Alpha, s2.Alpha);
  target.Rotation = lerp(s1.Rotation, s2.Rotation);
  target.hx = lerp(s1.hx, s2.hx);
  target.hy = lerp(s1.hy, s2.hy);
}
