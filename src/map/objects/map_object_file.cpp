/*
 * Builds the run's map objects from a block file and writes them back in the same block form.
 * Loading makes two passes: the first creates each object from its kind word and lets it read its
 * own block, the second resolves the id lists, which may name objects further down the file.
 * Saving goes through one local helper for both of its sources.
 */
#include "map/objects/map_object_file.h"

#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "map/decorations/map_murder.h"
#include "map/model/map.h"
#include "map/objects/car.h"
#include "map/objects/object_kinds.h"

namespace {
/// A car picture with its handle at the middle of its bottom edge, 4 pixels above it.
TImagePtr LoadCarImage(const String& path) {
  auto image = LoadImage(path);
  if (image)
    SetImageHandle(image, static_cast<float>(ImageWidth(image) / 2),
                   static_cast<float>(ImageHeight(image) - 4));
  return image;
}

TImagePtr LoadLight(const String& path) {
  auto image = LoadImage(path);
  if (image) MidHandleImage(image);
  return image;
}
}  // namespace

void LoadMapObjects() {
  if (!MapObjectsList) MapObjectsList = std::make_shared<TList<TMapObject>>();
  TMapMurder::LightImage[0] = LoadLight(bDir + "gfx/map/Light-red.png");
  TMapMurder::LightImage[1] = LoadLight(bDir + "gfx/map/Light-blue.png");
  TMapObject::TextFile = LoadTxtFile(bDir + "local/" + Lang + "/txt/MapObjects.txt");
  const auto root = LoadBlockFile(bDir + "Data/MapScreen/MapObjects.txt");
  int layer = 0;
  auto blocks = GetBlockFilesList(root, "MapObject");
  for (const auto& block : *blocks) {
    // Upper-casing lets the mixed-case words that `GetType` writes on saving, such as
    // "BuildObject", match again on reading.
    auto object = CreateMapObjectOfType(GetBFString(block, "Type", 0).Upper());
    // Skipped before the increment, so layers have no gaps: with an unknown second block of three,
    // the objects get layers 0 and 1.
    if (!object) continue;
    object->Load(block, layer);
    MapObjectsList->AddLast(object);
    ++layer;
  }
  for (const auto& object : *MapObjectsList) {
    object->LoadHideObjects();
    object->LoadShowObjects();
  }
  for (int n = 1; n <= TCar::kKinds; ++n) {
    TCar::CarImg[n - 1] = LoadCarImage(bDir + "gfx/Map/Car-" + String::FromInt(n) + ".png");
  }
  TCar::CarSecond[0] = LoadCarImage(bDir + "gfx/Map/Car-1B.png");
  TCar::CarSecond[1] = LoadCarImage(bDir + "gfx/Map/Car-2B.png");
}

void SaveMapObjects(TMap& map) {
  auto root = CreateBlockFile(bDir + "Data/MapScreen/MapObjects.txt", nullptr);
  auto write = [&root](const TMapObjectPtr& object) {
    auto block = CreateBlockFile("MapObject", root);
    AddStringToBlock(block, "Type", object->GetType(), 0, 0);
    object->Save(block);
  };
  if (MapObjectsList) {
    for (const auto& object : *MapObjectsList) write(object);
  }
  for (const auto& object : map.Objects) {
    // A bought object can stand in both lists; this test keeps it from being written twice.
    if (!MapObjectsList || !MapObjectsList->Contains(object)) write(object);
  }
  SaveBlockFile(root);
}
