#include "app/scene/object_file.h"

#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "app/widgets/ui_text_button.h"
#include "framework/formats/block_file.h"
#include "platform/core/math.h"

namespace {
std::shared_ptr<TAppObj> MakeObjectOfKind(const String& kind) {
  if (kind == "OBJECT") return std::make_shared<TAppObj>();
  if (kind == "IMAGE") return std::make_shared<TUIImage>();
  if (kind == "LIGHTBUTTON") return std::make_shared<TUILightButton>();
  if (kind == "TEXT") return std::make_shared<TUIText>();
  if (kind == "TEXTBUTTON") return std::make_shared<TUITextButton>();
  return nullptr;
}

bool HasEntry(const TBlockFileRef& block, const String& key) {
  return GetBlockEntryNO_NEW(block, key) != nullptr;
}
}  // namespace

std::shared_ptr<TAppObj> LoadAppObject(const TBlockFileRef& block, TAppObj* parent) {
  auto object = MakeObjectOfKind(block->name.Upper());
  if (!object) return nullptr;
  if (parent) parent->AddObject(object, true);
  object->Load(block);
  return object;
}

void TAppObj::Load(const TBlockFileRef& block) {
  LoadBasic(block);
  LoadTypeData(block);
  LoadSubObjects(block);
}

void TAppObj::LoadBasic(const TBlockFileRef& block) {
  Id = Int(GetBFNumber(block, "Id", 0));
  Name = GetBFString(block, "Name", 0);
  SetXY(GetBFNumber(block, "XY", 0), GetBFNumber(block, "XY", 1));
  if (HasEntry(block, "Scale"))
    SetS(GetBFNumber(block, "Scale", 0), GetBFNumber(block, "Scale", 1));
  if (HasEntry(block, "Alpha")) SetA(GetBFNumber(block, "Alpha", 0));
  // The colour is tested and read under the one key "RGB".
  if (HasEntry(block, "RGB")) {
    SetRGB(Int(GetBFNumber(block, "RGB", 0)), Int(GetBFNumber(block, "RGB", 1)),
           Int(GetBFNumber(block, "RGB", 2)));
  }
  if (HasEntry(block, "Rotation")) SetRot(GetBFNumber(block, "Rotation", 0));
}

void TAppObj::LoadSubObjects(const TBlockFileRef& block) {
  // Every pass over the tree (update, drawing, world values, release) walks it recursively,
  // so a damaged file that nests objects thousands deep would exhaust the stack: objects
  // deeper than any screen needs are not read.
  int depth = 0;
  for (const TAppObj* up = Parent; up; up = up->Parent) ++depth;
  if (depth >= kDeepestLoadedObject) return;
  const auto children = GetBlockFilesOnly(block);
  for (const auto& child : *children) LoadAppObject(child, this);
}
