#pragma once

#include <memory>

#include "platform/core/list.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

/// One entry of the map's picture cache: the picture of one path, loaded once for the run.
/// The key is the path in upper case, so paths that differ only in letter case share one
/// picture; the file is opened by the path as given, through the data folder's lookup that
/// ignores case. A file that could not be read is kept as an entry without a picture, so it
/// is not tried again.
class TLoadedImage {
 public:
  String url;
  TImagePtr img;

  /// Every entry in the order of loading; never cleared.
  static inline std::shared_ptr<TList<TLoadedImage>> AllLoaded;

  /// The shared picture of `path`, loaded on first use; none when it cannot be read.
  static TImagePtr LoadSpecImage(const String& path);
};
