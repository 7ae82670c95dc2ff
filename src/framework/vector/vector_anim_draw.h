#pragma once

#include "framework/vector/vector_obj.h"

/// Puts an animation in force on a node and its subtree, by name or by number.
void SetAVOAnim(TAppVector& node, const String& name, float per);
void SetAVOAnimInd(TAppVector& node, int index, float per);
/// Draws the object at (x, y) in the pose the named animation gives at the progress, then
/// ends the animation and gives back the object's pose and the drawing state (not the blend).
void DrawAVOAnim(TAppVectorObj& object, const String& name, float per, int x, int y);
void DrawAVOAnimDebug(TAppVectorObj& object, const String& name, float per, int x, int y);
