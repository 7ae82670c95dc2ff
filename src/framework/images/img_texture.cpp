/*
 * Loads texture atlases: one picture plus a text list that names rectangles in it. loadTex loads,
 * queues or puts off the picture but reads the list at once, so region sizes are known before the
 * picture is there. getImgTexture finds a cached atlas by path and getImg a region by name, both
 * regardless of case. EnsureImage fetches a picture that was put off.
 */
#include "framework/images/img_texture.h"

#include <algorithm>

#include "framework/images/program_res.h"
#include "framework/text/string_helpers.h"
#include "platform/system/files.h"
#include "platform/system/message_box.h"

std::shared_ptr<TList<TImgTexture>> imgTextures;

namespace {

String RegionListPath(const String& path) {
  const int slash = std::max(path.FindLast("/"), path.FindLast("\\"));
  const int dot = path.FindLast(".");
  // The dot counts only after the last slash: "gfx/hero.png" gives "gfx/hero.txt", but
  // "gfx.v2/hero" gives "gfx.v2/hero.txt".
  return dot > slash ? path.Left(dot) + ".txt" : path + ".txt";
}

}  // namespace

// The atlas must already be owned by a shared_ptr, because shared_from_this is used below.
void TImgTexture::loadTex(const String& path, int imageFlags, int defer, int lazy) {
  if (FileType(path) == FileKind::None) {
    Notify("TEXTURE FILE NOT FOUND: " + path);
    return;
  }
  if (defer) {
    CreateResourceToLoad(shared_from_this(), path, imageFlags);
  } else if (!lazy) {
    img = LoadImage(path, imageFlags);
  }
  // A put-off or queued picture is loaded at the first draw of one of its regions.
  if (defer || lazy) {
    myUrl = path;
    pendingFlags = imageFlags;
  }
  // Upper-cased to match the key that getImgTexture builds.
  url = path.Upper();
  const auto lines = splitString(LoadString(RegionListPath(path)))->ToVector();
  const auto self = shared_from_this();
  // The first line is skipped; then each region takes five: name, x, y, width, height. Eleven
  // lines give regions at 1 and 6, and an incomplete group at the end is ignored.
  for (std::size_t at = 1; at + 5 <= lines.size(); at += 5) {
    auto region = std::make_shared<TImg>();
    region->name = lines[at]->Trim().Upper();
    region->x = static_cast<float>(lines[at + 1]->Trim().ToInt());
    region->y = static_cast<float>(lines[at + 2]->Trim().ToInt());
    region->w = static_cast<float>(lines[at + 3]->Trim().ToInt());
    region->h = static_cast<float>(lines[at + 4]->Trim().ToInt());
    // Stored as a weak pointer, so atlas and regions do not keep each other alive in a cycle.
    region->tex = self;
    imgs.AddLast(region);
  }
}

TImgPtr TImgTexture::getImg(const String& regionName) const {
  const String wanted = regionName.Trim().Upper();
  for (const auto& region : imgs) {
    // Of two regions with the same name, the one listed first is returned.
    if (region->name.Upper() == wanted) return region;
  }
  return nullptr;
}

void TImgTexture::EnsureImage() {
  if (img || pendingTried || myUrl.IsEmpty()) return;
  // Set before the load, so a picture that fails is tried once and not at every draw.
  pendingTried = true;
  img = LoadImage(myUrl, pendingFlags);
}

TImgTexturePtr getImgTexture(const String& path) {
  const String key = path.Upper();
  if (!imgTextures) return nullptr;
  for (const auto& atlas : *imgTextures) {
    // Apart from case, paths must match exactly: the same file written with another kind of slash
    // counts as a different atlas.
    if (atlas->url == key) return atlas;
  }
  return nullptr;
}
