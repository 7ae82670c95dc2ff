/*
 * Shares one image font among all requests for the same path and size, through a linear search of
 * a list.
 */
#include "app/text/font_cache.h"

TList<TMyFont> TMyFont::listaFontow;

std::shared_ptr<TImageFont> myLoadImageFont(const String& url, int size) {
  const String key = url.Upper();
  for (const auto& entry : TMyFont::listaFontow) {
    // A match returns even a null font, so a failed load is not repeated.
    if (entry->size == size && entry->url.Upper() == key) return entry->font;
  }
  auto entry = std::make_shared<TMyFont>();
  entry->url = url;
  entry->size = size;
  entry->font = LoadImageFont(url, size, kSmoothFont);
  TMyFont::listaFontow.AddLast(entry);
  return entry->font;
}

std::shared_ptr<TImageFont> LoadAppFont(const String& url, int size) {
  return myLoadImageFont(url, size);
}
