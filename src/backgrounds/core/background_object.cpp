/*
 * Reads the keys that all background objects share and gives the object types helpers for
 * pictures, rectangles and timers. LoadStandard puts a default in place of an empty rectangle,
 * scale or colour text. SetStandardState relies on this, as it uses the colour and scale without a
 * null test, so it must run after LoadStandard.
 */
#include "backgrounds/core/background_object.h"

#include "app/system/app_clock.h"
#include "framework/values/timing.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

int TBackgroundObject::LoadStandard(const String& path, const TBlockFilePtr& block) {
  Id = GetBFInt(block, "Id", 0);
  Url = path + "/" + GetBFString(block, "Url", 0);
  // Any other word, or none, gives alpha blending.
  Blend = GetBFString(block, "BLEND", 0).Upper() == "LIGHTBLEND" ? 4 : 3;
  const String dim = GetBFString(block, "Dim", 0);
  Dim = dim.IsEmpty() ? CreateDim(0, 0, 0, 0, 0, 0, 0, 0, 0) : DimFromString(dim);
  // The default rectangle is shifted too: an x of 0 becomes -171 and an x of 171 becomes 0.
  Dim->x += kCanvasShift;
  const String tfr = GetBFString(block, "TFR", 0);
  TFR = tfr.IsEmpty() ? CreateTFR(1, 1, 0, 0) : TFRFromString(tfr);
  const String rgb = GetBFString(block, "RGB", 0);
  RGB = rgb.IsEmpty() ? CreateRGB(255, 255, 255, 1, 1) : RGBFromString(rgb);
  return 0;
}

void TBackgroundObject::SetStandardState() const {
  SetBlend(Blend);
  SetColorAlphaFromRGB(*RGB);
  SetScaleRotationFromTFR(*TFR);
}

std::vector<String> ReadImageUrls(const TBlockFilePtr& block, const String& path) {
  std::vector<String> urls;
  const auto images = GetBlockFile(block, "Images");
  const auto entryList = GetBlockFileEntrysList(images, "url");
  for (const auto& entry : *entryList) {
    urls.push_back(path + "/" + entry->GetString(0));
  }
  return urls;
}

std::vector<TImagePtr> LoadPictures(const std::vector<String>& urls, int flags, bool centred) {
  std::vector<TImagePtr> pictures;
  for (const auto& url : urls) {
    TImagePtr picture = LoadImage(url, flags);
    // A failed picture leaves no gap, so positions in the result can differ from those in the list
    // of paths.
    if (!picture) continue;
    if (centred) MidHandleImage(picture);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

TDimPtr ReadDim(const TBlockFilePtr& block, const String& key) {
  return DimFromString(GetBFString(block, key, 0));
}

bool TimerDue(int& next, int wait) {
  const int now = AppMilliSecs();
  // The test is strict: with next at 500 the step is due at 501, and a wait of 100 then sets next
  // to 601.
  if (now <= next) return false;
  next = now + wait;
  return true;
}

bool TimerDue(int& next, int least, int most) {
  const int now = AppMilliSecs();
  if (now <= next) return false;
  next = now + Rand(least, most);
  return true;
}

TImagePtr AnyPicture(const std::vector<TImagePtr>& pictures) {
  if (pictures.empty()) return nullptr;
  // Both ends of Rand are included, hence the minus 1: three pictures give an index from 0 to 2.
  return pictures[static_cast<std::size_t>(Rand(0, static_cast<int>(pictures.size()) - 1))];
}
