/*
 * Keeps a queue of pictures to load later and loads them in one pass. CreateResourceToLoad adds an
 * entry with the target object, path and flags; LoadWaitingResources walks the list, and Load
 * picks the loader by the object's type, passing over other types. Entries stay in
 * globalResourceList, which keeps their target objects alive.
 */
#include "framework/images/program_res.h"

#include "framework/images/img.h"
#include "platform/core/console.h"
#include "platform/graphics/image.h"
#include "platform/system/message_box.h"

std::shared_ptr<TList<TProgramRes>> globalResourceList;

namespace {

TList<TProgramRes>& Resources() {
  if (!globalResourceList) globalResourceList = std::make_shared<TList<TProgramRes>>();
  return *globalResourceList;
}

}  // namespace

void TProgramRes::Load() {
  if (As<TImg>(obj)) {
    Load_Img();
  } else if (As<TImgTexture>(obj)) {
    Load_Tex();
  }
}

void TProgramRes::Load_Tex() {
  if (const auto atlas = As<TImgTexture>(obj)) atlas->img = LoadImage(url, flags);
}

void TProgramRes::Load_Img() {
  const auto img = As<TImg>(obj);
  if (!img) return;
  // The handle is set only once the picture has been taken; a failure is reported and skips that
  // step.
  if (!img->TakePicture(LoadImage(url, flags))) {
    Notify("NO IMAGE (LoadResource): " + url);
    return;
  }
  if (img->HandledMiddle) {
    MidHandleImg(img);
  } else {
    SetImgHandle(img, img->hx, img->hy);
  }
}

std::shared_ptr<TProgramRes> CreateResourceToLoad(const std::shared_ptr<TObject>& object,
                                                  const String& path, int flags) {
  auto entry = std::make_shared<TProgramRes>();
  entry->obj = object;
  entry->url = path;
  entry->flags = flags;
  Resources().AddLast(entry);
  return entry;
}

void LoadWaitingResources() {
  const String rule = "=============================================";
  Print(rule);
  Print("       RESOURCES: " + String::FromInt(Resources().Count()));
  Print(rule);
  for (const auto& entry : Resources()) entry->Load();
}
