/*
 * Puts animations in force on nodes, and draws an object in an animated pose for the length of one
 * call.
 */
#include "framework/vector/vector_anim_draw.h"

namespace {

// The pose is pushed before the animation replaces it, so that SetCurrAnimClear can return to it.
// Store must precede Calculate, because the object's alpha is computed from the saved one. DrawX
// and DrawY keep the new position afterwards.
template <typename Body>
void InAnimPose(TAppVectorObj& object, const String& name, float per, int x, int y, Body body) {
  object.PushCurrState();
  TAppVectorObj::SavedDrawState.Store();
  object.DrawX = static_cast<float>(x);
  object.DrawY = static_cast<float>(y);
  object.SetCurrAnim(name, per);
  object.Calculate(0);
  body();
  object.SetCurrAnimClear();
  TAppVectorObj::SavedDrawState.Restore();
}

}  // namespace

void SetAVOAnim(TAppVector& node, const String& name, float per) {
  node.SetCurrAnim(name, per);
}

void SetAVOAnimInd(TAppVector& node, int index, float per) {
  node.SetCurrAnimInd(index, per);
}

void DrawAVOAnim(TAppVectorObj& object, const String& name, float per, int x, int y) {
  InAnimPose(object, name, per, x, y, [&] { object.Draw(); });
}

void DrawAVOAnimDebug(TAppVectorObj& object, const String& name, float per, int x, int y) {
  InAnimPose(object, name, per, x, y, [&] {
    object.DrawDebug();
    object.DrawDebugFrame();
  });
}
