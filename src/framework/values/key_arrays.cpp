#include "framework/values/key_arrays.h"

#include "framework/formats/block_file.h"
#include "platform/system/files.h"
#include "platform/system/message_box.h"

namespace {

template <typename Key, typename Read>
std::vector<std::shared_ptr<Key>> LoadKeys(const String& path, const String& loader, Read read) {
  std::vector<std::shared_ptr<Key>> keys;
  if (FileType(path) == FileKind::None) {
    Notify("ERROR: " + loader + " '" + path + "' file not found!");
    return keys;
  }
  const auto root = LoadBlockFile(path);
  const auto entries = GetBlockFileEntrysList(root, "");
  for (const auto& entry : *entries) keys.push_back(read(*entry));
  return keys;
}

void AddKeys(const TBlockFilePtr& block, const std::vector<TDimPtr>& keys) {
  for (const auto& key : keys) {
    if (key) CreateNewStringEntry(block, "Dim")->AddEntry(key->ToString(), 0, 0);
  }
}

}  // namespace

std::vector<TDimPtr> LoadDimArray(const String& path) {
  return LoadKeys<TDim>(path, "LoadDimArray",
                        [](const TBlockFile& entry) { return DimFromString(entry.GetString(0)); });
}

std::vector<TRGBPtr> LoadRGBArray(const String& path) {
  return LoadKeys<TRGB>(path, "LoadRGBArray",
                        [](const TBlockFile& entry) { return RGBFromString(entry.GetString(0)); });
}

std::vector<TDimPtr> LoadRectArray(const String& path) {
  std::vector<TDimPtr> keys;
  const auto root = LoadBlockFile(path);
  const auto entries = GetBlockFileEntrysList(root, "");
  for (const auto& entry : *entries) {
    auto key = std::make_shared<TDim>();
    key->SetData(static_cast<float>(entry->GetInt(0)), static_cast<float>(entry->GetInt(1)),
                 static_cast<float>(entry->GetInt(2)), static_cast<float>(entry->GetInt(3)));
    keys.push_back(key);
  }
  return keys;
}

std::unique_ptr<TList<TDim>> LoadDimList(const String& path) {
  auto list = std::make_unique<TList<TDim>>();
  for (const auto& key : LoadDimArray(path)) list->AddLast(key);
  return list;
}

std::unique_ptr<TList<std::vector<TDimPtr>>> LoadDimArrayList(const String& path) {
  auto list = std::make_unique<TList<std::vector<TDimPtr>>>();
  const auto root = LoadBlockFile(path);
  const auto blocks = GetBlockFilesList(root, "DIMARRAY");
  for (const auto& block : *blocks) {
    auto keys = std::make_shared<std::vector<TDimPtr>>();
    const auto entries = GetBlockFileEntrysList(block, "");
    for (const auto& entry : *entries) {
      keys->push_back(DimFromString(entry->GetString(0)));
    }
    list->AddLast(keys);
  }
  return list;
}

int SaveDimArray(const std::vector<TDimPtr>& keys, const String& path) {
  const auto root = CreateBlockFile(path, nullptr);
  AddKeys(root, keys);
  SaveBlockFile(root);
  return 0;
}

std::vector<TDimPtr> DimListToArray(const TList<TObject>& list) {
  std::vector<TDimPtr> keys;
  for (const auto& item : list) {
    if (const auto key = As<TDim>(item)) keys.push_back(key);
  }
  keys.resize(static_cast<std::size_t>(list.Count()));
  return keys;
}

int SaveDimList(const TList<TObject>& list, const String& path) {
  return SaveDimArray(DimListToArray(list), path);
}

int SaveDimArrayList(const TList<std::vector<TDimPtr>>& arrays, const String& path) {
  const auto root = CreateBlockFile(path, nullptr);
  for (const auto& keys : arrays) {
    if (!keys) continue;
    AddKeys(CreateBlockFile("DimArray", root), *keys);
  }
  SaveBlockFile(root);
  return 0;
}
