/*
 * Emits fog patches on a timer and draws them. LoadData reads the value ranges and the picture
 * paths, OnLoad turns the paths into pictures, and update then adds patches to Objects. Each patch
 * steps itself inside its own Draw and leaves the list by itself, so nothing here moves or removes
 * one. Free gives up the list as well, after which Draw and update return at once.
 */
#include "backgrounds/objects/background_fog.h"

#include "app/system/app_clock.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

int TBackgroundFog::Free() {
  Images.clear();
  if (Objects) {
    // Free empties a patch without taking it out of the list, so the list does not change under
    // this loop.
    for (const auto& cloud : *Objects) cloud->Free();
    Objects->Clear();
  }
  Objects.reset();
  return 0;
}

int TBackgroundFog::LoadData(const TBlockFilePtr& block, const String& path) {
  Speed = {GetBfFloat(block, "Speed", 0), GetBfFloat(block, "Speed", 1)};
  Alpha = {GetBfFloat(block, "Alpha", 0), GetBfFloat(block, "Alpha", 1)};
  Scale = {GetBfFloat(block, "Scale", 0), GetBfFloat(block, "Scale", 1)};
  for (int k = 0; k < 4; ++k) EmitTime[k] = GetBFInt(block, "Emission", k);
  EmitPerOnce = GetBFInt(block, "Emission", 4);
  Urls = ReadImageUrls(block, path);
  return 0;
}

int TBackgroundFog::OnLoad() {
  Images = LoadPictures(Urls, kFilteredImage | kMipmappedImage, true);
  return 0;
}

int TBackgroundFog::Draw() {
  if (!Objects) return 0;
  for (const auto& cloud : *Objects) cloud->Draw();
  return 0;
}

int TBackgroundFog::update() {
  if (!Objects || !TimerDue(CurrTime, EmitTime[0], EmitTime[1])) return 0;
  const int now = AppMilliSecs();
  if (Images.empty()) return 0;
  for (int k = 0; k < EmitPerOnce; ++k) {
    auto cloud = std::make_shared<TFogObj>();
    cloud->list = Objects.get();
    cloud->Img = AnyPicture(Images);
    cloud->dim = Dim;
    cloud->speed = Rnd(Speed[0], Speed[1]);
    cloud->RotSpeed = Rnd(-0.5f, 0.5f);
    // This is the alpha the patch moves towards; the patch sets it to 0 itself once HideTime has
    // passed.
    cloud->dAlpha = 1;
    cloud->Scale = Rnd(Scale[0], Scale[1]);
    cloud->Rot = static_cast<float>(Rand(0, 360));
    cloud->x = Dim->x + static_cast<float>(Rand(0, Int(Dim->w)));
    cloud->y = Dim->y + static_cast<float>(Rand(0, Int(Dim->h)));
    cloud->StandardAlpha = Rnd(Alpha[0], Alpha[1]);
    // The time runs from the emission and so includes the fade-in.
    cloud->HideTime = now + Rand(EmitTime[2], EmitTime[3]);
    Objects->AddLast(cloud);
  }
  return 0;
}
