#include "framework/images/img.h"

#include "framework/text/string_helpers.h"
#include "platform/console.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/message_box.h"

float TImg::pomSX = 1;
float TImg::pomSY = 1;
std::shared_ptr<TList<TImgTexture>> imgTextures;
std::shared_ptr<TList<TProgramRes>> globalResourceList;

namespace {

TList<TImgTexture>& Textures() {
  if (!imgTextures) imgTextures = std::make_shared<TList<TImgTexture>>();
  return *imgTextures;
}

TList<TProgramRes>& Resources() {
  if (!globalResourceList) globalResourceList = std::make_shared<TList<TProgramRes>>();
  return *globalResourceList;
}

void TakeSize(TImg& img) {
  img.w = static_cast<float>(ImageWidth(img.image));
  img.h = static_cast<float>(ImageHeight(img.image));
}

// The region list lies beside the atlas picture, with ".txt" for the picture's extension.
String RegionListPath(const String& path) {
  const int slash = std::max(path.FindLast("/"), path.FindLast("\\"));
  const int dot = path.FindLast(".");
  return dot > slash ? path.Left(dot) + ".txt" : path + ".txt";
}

}  // namespace

TImagePtr TImg::GetImage() {
  if (IsRegion()) return nullptr;
  if (!image) Reload();
  return image;
}

void TImg::draw(float atX, float atY) {
  const auto atlas = tex.lock();
  if (IsRegion()) {
    if (atlas) atlas->EnsureImage();
  } else if (!image) {
    Reload();
  }
  GetScale(pomSX, pomSY);
  SetScale(pomSX * drawScale, pomSY * drawScale);
  if (!IsRegion()) {
    if (image) DrawImage(image, atX, atY);
  } else if (atlas && atlas->img) {
    DrawSubImageRect(atlas->img, atX, atY, w, h, x, y, w, h, hx, hy);
  }
  SetScale(pomSX, pomSY);
}

void TImg::Reload() {
  if (IsRegion()) return;
  image = LoadImage(url, flags);
  if (image) {
    if (HandledMiddle) {
      SetImageHandle(image, static_cast<float>(ImageWidth(image)) / 2,
                     static_cast<float>(ImageHeight(image)) / 2);
    } else {
      SetImageHandle(image, hx, hy);
    }
  }
  TakeSize(*this);
}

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
  url = path.Upper();
  const auto lines = splitString(LoadString(RegionListPath(path)))->ToVector();
  const auto self = shared_from_this();
  for (std::size_t at = 1; at + 5 <= lines.size(); at += 5) {
    auto region = std::make_shared<TImg>();
    region->name = lines[at]->Trim().Upper();
    region->x = static_cast<float>(lines[at + 1]->Trim().ToInt());
    region->y = static_cast<float>(lines[at + 2]->Trim().ToInt());
    region->w = static_cast<float>(lines[at + 3]->Trim().ToInt());
    region->h = static_cast<float>(lines[at + 4]->Trim().ToInt());
    region->tex = self;
    imgs.AddLast(region);
  }
}

TImgPtr TImgTexture::getImg(const String& regionName) const {
  const String wanted = regionName.Trim().Upper();
  for (const auto& region : imgs) {
    if (region->name.Upper() == wanted) return region;
  }
  return nullptr;
}

void TImgTexture::EnsureImage() {
  if (img || pendingTried || myUrl.IsEmpty()) return;
  pendingTried = true;
  img = LoadImage(myUrl, pendingFlags);
}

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
  img->image = LoadImage(url, flags);
  if (!img->image) {
    Notify("NO IMAGE (LoadResource): " + url);
    return;
  }
  TakeSize(*img);
  if (img->HandledMiddle) {
    MidHandleImg(img);
  } else {
    SetImgHandle(img, img->hx, img->hy);
  }
}

TImgPtr LoadImg2(const String& spec, int flags, int defer, int lazy) {
  const auto pieces = rozbijTekst(spec, "|", "", "");
  if (pieces.size() > 1) return LoadImg(pieces[0], pieces[1], flags, defer, lazy);
  return LoadImg(spec, String(), flags, defer, lazy);
}

TImgPtr LoadImg(const String& path, const String& region, int flags, int defer, int lazy) {
  if (region.IsEmpty()) {
    auto img = std::make_shared<TImg>();
    img->url = path;
    if (defer) {
      CreateResourceToLoad(img, path, flags);
    } else if (!lazy) {
      img->image = LoadImage(path, flags);
      TakeSize(*img);
    }
    return img;
  }
  auto atlas = getImgTexture(path);
  if (!atlas) {
    atlas = std::make_shared<TImgTexture>();
    atlas->loadTex(path, flags, defer, lazy);
    Textures().AddLast(atlas);
  }
  return atlas->getImg(region);
}

TImgTexturePtr getImgTexture(const String& path) {
  const String key = path.Upper();
  for (const auto& atlas : Textures()) {
    if (atlas->url == key) return atlas;
  }
  return nullptr;
}

void DrawImg(const TImgPtr& image, float x, float y) {
  if (image) image->draw(x, y);
}

float ImgWidth(const TImgPtr& image) {
  return image ? image->w : 0.0f;
}

float ImgHeight(const TImgPtr& image) {
  return image ? image->h : 0.0f;
}

void SetImgHandle(const TImgPtr& image, float hx, float hy) {
  if (!image) return;
  image->hx = hx;
  image->hy = hy;
  image->HandledMiddle = 0;
  if (image->image) SetImageHandle(image->image, hx, hy);
}

void MidHandleImg(const TImgPtr& image) {
  if (!image) return;
  image->hx = image->w / 2;
  image->hy = image->h / 2;
  image->HandledMiddle = 1;
  if (image->image) MidHandleImage(image->image);
}

void SetImgDrawingScale(const TImgPtr& image, float scale) {
  if (image) image->drawScale = scale;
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

void ClearImageCaches() {
  if (imgTextures) imgTextures->Clear();
  if (globalResourceList) globalResourceList->Clear();
}
