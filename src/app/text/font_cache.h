#pragma once

#include <memory>

#include "platform/core/list.h"
#include "platform/core/string.h"
#include "platform/graphics/font.h"

/// One entry of the font cache: a font file as it was first asked for, a pixel size and the
/// image font built from them, or none when it could not be built. Entries live for the run.
class TMyFont {
 public:
  String url;
  int size = 0;
  std::shared_ptr<TImageFont> font;

  /// The cache ("lista fontów", the list of fonts), in order of creation.
  static TList<TMyFont> listaFontow;
};

/// The image font for a font file and pixel size, built once with the smooth style. Paths
/// match without regard to letter case but otherwise exactly; a font that could not be built
/// is remembered as none and not tried again.
std::shared_ptr<TImageFont> myLoadImageFont(const String& url, int size);
std::shared_ptr<TImageFont> LoadAppFont(const String& url, int size);
