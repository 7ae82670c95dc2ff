/*
 * Builds frame animations from block files, keeps them in one shared list and answers lookups by
 * id or name. A path goes through `LoadBlockFile` to the node overload, which fills a new object
 * and registers it last, so the list gains only objects whose loading ran to the end. Names are
 * upper-cased on loading and again in each lookup, which makes the match ignore case; among
 * duplicates the earliest loaded wins.
 */
#include "framework/animation/raster_anim.h"

#include "framework/core/data_folder.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/system/files.h"
#include "platform/system/message_box.h"

std::shared_ptr<TList<TRasterAnim>> TRasterAnim::RasterAnimsList;

void TRasterAnim::Draw(float x, float y, int frame) const {
  // A step written as frame 0 is stored as -1 and so draws nothing here.
  if (frame < 0 || static_cast<std::size_t>(frame) >= Frames.size()) return;
  DrawImg(Frames[frame], x, y);
}

TRasterAnimDataPtr TRasterAnim::GetAnimByName(const String& name) const {
  const String wanted = name.Upper();
  for (const auto& anim : Anims) {
    if (anim->name == wanted) return anim;
  }
  return nullptr;
}

TRasterAnimDataPtr TRasterAnim::GetAnimById(int wanted) const {
  for (const auto& anim : Anims) {
    if (anim->id == wanted) return anim;
  }
  return nullptr;
}

void TRasterAnim::LoadBasic(const TBlockFilePtr& node) {
  id = Int(GetBFNumber(node, "id", 0));
  Name = GetBFString(node, "Name", 0).Upper();
  SpecialData = Int(GetBFNumber(node, "SpecialData", 0));
}

void TRasterAnim::LoadFrames(const TBlockFilePtr& node) {
  const TBlockFilePtr block = GetBlockFile(node, "Frames");
  const auto entries = GetBlockFileEntrysList(block, "Frame");
  Frames.clear();
  // The block's handle is the starting value, and an entry's own numbers stay in force for the
  // entries after it. With Handle 10, 20, an entry giving only 5 gets 5, 20, and so does a next
  // entry without numbers.
  int hx = Int(GetBFNumber(block, "Handle", 0));
  int hy = Int(GetBFNumber(block, "Handle", 1));
  for (const auto& entry : *entries) {
    const String path = ConvertPath(entry->GetString(0));
    // An atlas frame names its atlas before the "|" and its region after it.
    const int bar = path.Find("|");
    const String file = bar == String::kNotFound ? path : path.Left(bar);
    // Only the part before the bar is a file: "a.png|hero" is tested as "a.png", while the loader
    // gets the whole path.
    if (FileType(file) == FileKind::None) Notify(" File not found: " + path + "  \n\n");
    const TImgPtr image = LoadImg2(path, -1, 0, 0);
    if (entry->isIndex(1)) hx = entry->GetInt(1);
    if (entry->isIndex(2)) hy = entry->GetInt(2);
    SetImgHandle(image, static_cast<float>(hx), static_cast<float>(hy));
    Frames.push_back(image);
  }
}

void TRasterAnim::LoadAnims(const TBlockFilePtr& node) {
  // Kept in a local so that the list outlives the loop over it.
  const auto blocks = GetBlockFilesList(GetBlockFile(node, "Anims"), "Anim");
  Anims.clear();
  for (const auto& block : *blocks) {
    auto anim = std::make_shared<TRasterAnimData>();
    anim->Load(block);
    Anims.push_back(anim);
  }
}

TRasterAnimPtr LoadRasterAnim(const String& path) {
  if (path.IsEmpty()) return LoadRasterAnim(TBlockFilePtr());
  if (FileType(path) == FileKind::None) Notify("NO FILE: " + path);
  return LoadRasterAnim(LoadBlockFile(path));
}

TRasterAnimPtr LoadRasterAnim(const TBlockFilePtr& node) {
  // The getters dereference the node that their walk ends on, so null has to stop here.
  if (!node) {
    Print("No TBlockFile for loading raster Anim.");
    return nullptr;
  }
  auto anim = std::make_shared<TRasterAnim>();
  anim->LoadBasic(node);
  anim->LoadFrames(node);
  anim->LoadAnims(node);
  // Made on first use, so loading does not depend on an earlier set-up.
  if (!TRasterAnim::RasterAnimsList) {
    TRasterAnim::RasterAnimsList = std::make_shared<TList<TRasterAnim>>();
  }
  TRasterAnim::RasterAnimsList->AddLast(anim);
  return anim;
}

TRasterAnimPtr GetRasterAnimById(int id) {
  if (!TRasterAnim::RasterAnimsList) return nullptr;
  for (const auto& anim : *TRasterAnim::RasterAnimsList) {
    if (anim->id == id) return anim;
  }
  return nullptr;
}

TRasterAnimPtr GetRasterAnimByName(const String& name) {
  if (!TRasterAnim::RasterAnimsList) return nullptr;
  const String wanted = name.Upper();
  for (const auto& anim : *TRasterAnim::RasterAnimsList) {
    if (anim->Name == wanted) return anim;
  }
  return nullptr;
}
