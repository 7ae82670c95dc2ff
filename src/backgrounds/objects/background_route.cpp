/*
 * Sends pictures along a track at random intervals. LoadData reads the track, the speed and the
 * picture entries, and OnLoad loads the pictures with their handles. Update then creates objects
 * that share the one Track and hold a plain pointer to the Objects list, while Draw passes the
 * call on to each of them.
 */
#include "backgrounds/objects/background_route.h"

int TBackgroundRoute::Free() {
  for (const auto& object : Objects) object->Free();
  Objects.Clear();
  Images.clear();
  return 0;
}

int TBackgroundRoute::LoadData(const TBlockFilePtr& block, const String& path) {
  Track = TrackFromString(GetBFString(block, "Track", 0));
  for (const auto& key : Track->dim) {
    // The shift is made in the track itself, so the objects that follow it need no shift of their
    // own.
    if (key) key->x += kCanvasShift;
  }
  Speed = GetBfFloat(block, "Speed", 0);
  EmitTime = {GetBFInt(block, "Emission", 0), GetBFInt(block, "Emission", 1)};
  MinP = GetBfFloat(block, "AlphaBorder", 0);
  MaxP = GetBfFloat(block, "AlphaBorder", 1);
  const auto images = GetBlockFile(block, "Images");
  const auto entryList = GetBlockFileEntrysList(images, "url");
  for (const auto& entry : *entryList) {
    // The path and the two handle values are pushed together, since OnLoad pairs the three lists
    // by index.
    Urls.push_back(path + "/" + entry->GetString(0));
    hx.push_back(entry->GetInt(1));
    hy.push_back(entry->GetInt(2));
  }
  return 0;
}

int TBackgroundRoute::OnLoad() {
  Images.clear();
  for (std::size_t k = 0; k < Urls.size(); ++k) {
    TImagePtr picture = LoadImage(Urls[k], kFilteredImage | kMipmappedImage);
    // Skipping a failed picture means that Images no longer lines up with Urls, so the handle is
    // set here, while k still fits both.
    if (!picture) continue;
    SetImageHandle(picture, static_cast<float>(hx[k]), static_cast<float>(hy[k]));
    Images.push_back(std::move(picture));
  }
  return 0;
}

int TBackgroundRoute::Draw() {
  for (const auto& object : Objects) object->Draw();
  return 0;
}

int TBackgroundRoute::Update() {
  if (!TimerDue(CurrTime, EmitTime[0], EmitTime[1])) return 0;
  // An object that never reaches the end would never leave the list.
  if (!Track || Track->dim.empty() || Images.empty() || !(Speed > 0)) return 0;
  auto object = std::make_shared<TRouteObj>();
  object->list = &Objects;
  object->Img = AnyPicture(Images);
  object->Route = Track;
  object->speed = Speed;
  object->MinP = MinP;
  object->MaxP = MaxP;
  Objects.AddLast(object);
  return 0;
}
