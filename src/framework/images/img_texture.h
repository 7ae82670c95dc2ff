#pragma once

#include <memory>

#include "framework/images/img.h"
#include "platform/core/list.h"

/// One texture atlas: its picture and its regions in the order of its region list. The
/// picture of an atlas whose load was put off is loaded at the first draw of one of its
/// regions.
class TImgTexture : public TObject, public std::enable_shared_from_this<TImgTexture> {
 public:
  TList<TImg> imgs;
  TImagePtr img;
  /// The atlas path upper-cased, the key of the cache; empty when the file was missing.
  String url;
  /// The atlas path as given, kept when the picture's load is put off.
  String myUrl;
  /// The flags for a picture loaded later, and whether that load was tried.
  int pendingFlags = -1;
  bool pendingTried = false;

  void loadTex(const String& path, int imageFlags, int defer, int lazy);
  /// The region of that name (trimmed, any case), or the null object.
  TImgPtr getImg(const String& regionName) const;
  /// Loads the picture of a put-off atlas; nothing when it has one or none can be read.
  void EnsureImage();
};

using TImgTexturePtr = std::shared_ptr<TImgTexture>;

/// Every atlas made, in creation order, for the whole run.
extern std::shared_ptr<TList<TImgTexture>> imgTextures;

/// The cached atlas of that path (any case, untrimmed), or the null object.
TImgTexturePtr getImgTexture(const String& path);
