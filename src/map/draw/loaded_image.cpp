#include "map/draw/loaded_image.h"

TImagePtr TLoadedImage::LoadSpecImage(const String& path) {
  if (!AllLoaded) AllLoaded = std::make_shared<TList<TLoadedImage>>();
  const String key = path.Upper();
  for (const auto& entry : *AllLoaded) {
    if (entry->url.Upper() == key) return entry->img;
  }
  auto entry = std::make_shared<TLoadedImage>();
  entry->url = key;
  // The upper-cased text is only the key: a case-sensitive disk would not find the file by it.
  entry->img = LoadImage(path);
  AllLoaded->AddLast(entry);
  return entry->img;
}
