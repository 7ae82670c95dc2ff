/*
 * Releases clouds into a band's list and draws them, and lends the key reading and the release to
 * the map's band. LoadData fills the settings and OnLoad the pictures; update then calls
 * EmitClouds whenever the timer is due. The cloud type and the top edge come from the caller, so
 * the rest of a release is the same for both bands.
 */
#include "backgrounds/objects/background_cloud_area.h"

#include "platform/core/math.h"
#include "platform/core/random.h"

void ReadCloudKeys(const TBlockFilePtr& block, std::array<float, 2>& speed,
                   std::array<float, 2>& alpha, std::array<int, 2>& emitTime, int& emitPerOnce) {
  speed = {GetBfFloat(block, "Speed", 0), GetBfFloat(block, "Speed", 1)};
  alpha = {GetBfFloat(block, "Alpha", 0), GetBfFloat(block, "Alpha", 1)};
  emitTime = {GetBFInt(block, "Emission", 0), GetBFInt(block, "Emission", 1)};
  emitPerOnce = GetBFInt(block, "Emission", 2);
}

int TBackgroundCloudArea::Free() {
  Images.clear();
  if (Objects) {
    // The clouds were given the list's raw address, so they are freed while the list still exists.
    for (const auto& cloud : *Objects) cloud->Free();
    Objects->Clear();
  }
  Objects.reset();
  return 0;
}

int TBackgroundCloudArea::LoadData(const TBlockFilePtr& block, const String& path) {
  ReadCloudKeys(block, Speed, Alpha, EmitTime, EmitPerOnce);
  Urls = ReadImageUrls(block, path);
  return 0;
}

int TBackgroundCloudArea::OnLoad() {
  Images = LoadPictures(Urls, kFilteredImage | kMipmappedImage, false);
  return 0;
}

int TBackgroundCloudArea::Draw() {
  if (!Objects) return 0;
  for (const auto& cloud : *Objects) cloud->Draw();
  return 0;
}

void TBackgroundCloudArea::EmitClouds(float top, TCloudMaker makeCloud) {
  if (!Objects || Images.empty()) return;
  for (int k = 0; k < EmitPerOnce; ++k) {
    auto cloud = makeCloud();
    cloud->list = Objects.get();
    cloud->Img = AnyPicture(Images);
    cloud->dim = Dim;
    cloud->speed = Rnd(Speed[0], Speed[1]);
    cloud->x = cloud->speed < 0 ? Dim->x + Dim->w : Dim->x;
    // The band's own y counts only if the caller passes it as top: with a height of 100, top 0
    // gives y from 0 to 100 and top 50 gives 50 to 150.
    cloud->y = top + static_cast<float>(Rand(0, Int(Dim->h)));
    cloud->StandardAlpha = Rnd(Alpha[0], Alpha[1]);
    if (!(cloud->speed > 0)) continue;
    Objects->AddLast(cloud);
  }
}

int TBackgroundCloudArea::update() {
  if (!TimerDue(CurrTime, EmitTime[0], EmitTime[1])) return 0;
  EmitClouds(Dim->y, [] { return std::make_shared<TCloudObj>(); });
  return 0;
}
