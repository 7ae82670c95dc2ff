#pragma once

#include <memory>

#include "app/scene/app_obj.h"

/// Makes the object that one block of an object description file describes ("OBJECT",
/// "IMAGE", "LIGHTBUTTON", "TEXT" or "TEXTBUTTON", in any letter case), attaches it at the
/// end of the parent's children before reading its keys, so that its ancestors are known
/// while it loads, then loads its keys and its sub-blocks. A block of another kind makes
/// nothing, with all it holds, and gives no object.
std::shared_ptr<TAppObj> LoadAppObject(const TBlockFileRef& block, TAppObj* parent);
