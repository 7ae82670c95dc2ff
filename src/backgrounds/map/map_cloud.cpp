/*
 * Keeps and draws the clouds of a scrolling picture with the base band's list, pictures and timer.
 * Emission runs through update and painting through Draw2, so a caller has to make both calls.
 * Until OnLoad has filled the pictures, an emission adds nothing.
 */
#include "backgrounds/map/map_cloud.h"

#include "platform/core/console.h"
#include "platform/core/failure.h"

int TMapCloud::Free() {
  return TBackgroundCloudArea::Free();
}

int TMapCloud::LoadData(const TBlockFilePtr& block, const String& path) {
  Dim = ReadDim(block, "Dim");
  ReadCloudKeys(block, Speed, Alpha, EmitTime, EmitPerOnce);
  Urls = ReadImageUrls(block, path);
  return 0;
}

int TMapCloud::OnLoad() {
  Images.clear();
  for (const auto& url : Urls) {
    Print(url);
    TImagePtr picture = LoadImage(url, kFilteredImage | kMipmappedImage);
    if (!picture) Fail("cannot load the cloud picture '" + url + "'");
    Images.push_back(std::move(picture));
  }
  return 0;
}

int TMapCloud::update() {
  if (!TimerDue(CurrTime, EmitTime[0], EmitTime[1])) return 0;
  // The map's clouds are placed from y 0, not from the band's top.
  EmitClouds(0, []() -> std::shared_ptr<TCloudObj> { return std::make_shared<TCloudObj2>(); });
  return 0;
}

int TMapCloud::Clear() {
  // The list object itself is kept, so later emissions can still add to it; after Free has dropped
  // it, EmitClouds returns without adding.
  if (Objects) Objects->Clear();
  return 0;
}

int TMapCloud::Draw2(float offsetX) {
  if (!Objects) return 0;
  for (const auto& cloud : *Objects) cloud->Draw(offsetX);
  return 0;
}
