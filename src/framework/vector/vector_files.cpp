/*
 * Saves a vector object as a folder and loads it back: three block files hold the image names, the
 * node tree and the animations, and a subfolder holds the pictures. Loading must bring in the
 * nodes before the animations, because each animation key looks up its pose in the object's list.
 * Draw order and pose 0 are settled last.
 */
#include "framework/vector/vector_obj.h"
#include "platform/system/files.h"

namespace {

// The folder part of a path without its trailing "/", and its file name without the extension.
// A bare name stands in the current folder, never at the root of the file system.
void SplitPath(const String& path, String& folder, String& name) {
  // The later separator of either kind ends the folder part: "art/hero.avo" gives "art" and
  // "hero".
  const int slash = std::max(path.FindLast("/"), path.FindLast("\\"));
  folder = slash == String::kNotFound ? String(".") : path.Left(slash);
  const String file = path.Mid(slash + 1);
  const int dot = file.FindLast(".");
  name = dot == String::kNotFound ? file : file.Left(dot);
}

}  // namespace

// The path names a folder, not a file: "art/hero.avo" is saved into "art/hero/". The folders are
// made before the first picture or block file is saved into them.
void SaveAVO(TAppVectorObj& object, const String& path) {
  String dir;
  String name;
  SplitPath(path, dir, name);
  const String folder = dir + "/" + name + "/";
  const auto vectors = CreateBlockFile(folder + "Vectors.avo", nullptr);
  if (FileType(dir + "/" + name) != FileKind::Folder) CreateDir(dir + "/" + name);
  if (FileType(folder + "images") != FileKind::Folder) CreateDir(folder + "images");
  SaveAVOImages(object, folder + "images/");
  SaveAVOGfxs(object, folder);
  SaveAVOVectors(object, vectors);
  SaveAVOAnims(object, folder);
}

void SaveAVOImages(const TAppVectorObj& object, const String& folder) {
  for (const auto& image : object.gfx) {
    // A slot that is empty or has no name writes no picture, but SaveGFX still lists it, so the
    // later images keep their numbers.
    if (image && !image->_edName.IsEmpty()) SaveAVOImagePNG(*image, folder + image->_edName);
  }
}

void SaveAVOGfxs(const TAppVectorObj& object, const String& folder) {
  const auto file = CreateBlockFile(folder + "Gfxs.avo", nullptr);
  object.SaveGFX(file);
  SaveBlockFile(file);
}

void SaveAVOVectors(const TAppVectorObj& object, const TBlockFilePtr& root) {
  object.SaveVector(root);
  SaveBlockFile(root);
}

void SaveAVOAnims(const TAppVectorObj& object, const String& folder) {
  object.SaveAnims(folder);
}

TAppVectorObjPtr LoadAVO(const String& path, int keep) {
  if (FileType(path) == FileKind::Folder) {
    return LoadAVOFolder(path.EndsWith("/") ? path : path + "/", keep);
  }
  String dir;
  String name;
  // Naming the node file loads the whole folder around it: "art/hero/Vectors.avo" loads
  // "art/hero/".
  SplitPath(path, dir, name);
  const String file = path.Mid(std::max(path.FindLast("/"), path.FindLast("\\")) + 1);
  if (file.Lower() == "vectors.avo") return LoadAVOFolder(dir + "/", keep);
  // Archives ("zip", "avobj") would need a reader inside zip files, which is not built.
  return nullptr;
}

TAppVectorObjPtr LoadAVOFolder(const String& folder, int keep) {
  auto object = std::make_shared<TAppVectorObj>();
  LoadAVOGfxs(*object, folder, keep);
  LoadAVOVectors(*object, folder);
  LoadAVOAnims(*object, folder);
  object->SetCurrStateInd(0);
  object->SortVectorsDraw();
  return object;
}

void LoadAVOGfxs(TAppVectorObj& object, const String& folder, int keep) {
  object.LoadGFX(LoadBlockFile(ResolvePath(folder + "gfxs.avo")), folder, keep);
}

void LoadAVOVectors(TAppVectorObj& object, const String& folder) {
  const auto file = LoadBlockFile(ResolvePath(folder + "vectors.avo"));
  // Set before the nodes are loaded and measured, since a node without a root is not measured.
  object.Root = object.Self();
  object.LoadVector(GetBlockFile(file, "VECTOR"));
  // Each pose is selected in turn because CalculateObj stores size and box in the selected pose
  // only. Pose 0 is selected again afterwards.
  for (int k = 0; k < object.States.Count(); ++k) {
    object.SetCurrStateInd(k);
    object.CalculateObj(1);
  }
  object.SetCurrStateInd(0);
}

void LoadAVOAnims(TAppVectorObj& object, const String& folder) {
  object.LoadAnims(LoadBlockFile(ResolvePath(folder + "Anims.avo")));
}
