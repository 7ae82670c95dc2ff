/*
 * Runs the bird flocks of a scrolling picture. LoadData reads the keys and loads the pictures at
 * once; each Draw first lets the timer add a flock to the shared list, then has the birds move and
 * paint themselves at the offset.
 */
#include "backgrounds/map/map_bird_route.h"

#include "backgrounds/core/background_object.h"
#include "backgrounds/objects/background_bird_route.h"

int TMapBirdRoute::Free() {
  Clear();
  Images.clear();
  return 0;
}

int TMapBirdRoute::Clear() {
  // Freeing a bird clears its pointer to the list but does not remove it, so the list stays
  // unchanged during this loop.
  for (const auto& bird : Birds) bird->Free();
  Birds.Clear();
  return 0;
}

int TMapBirdRoute::OnLoad() {
  Images = LoadPictures(Urls, kFilteredImage | kMipmappedImage, true);
  return 0;
}

int TMapBirdRoute::LoadData(const TBlockFilePtr& block, const String& path) {
  Dim = ReadDim(block, "Dim");
  ReadBirdRouteKeys(block, path, Target, Speed, Rotation, EmitTime, EmitDifTime, EmitAm, Urls);
  OnLoad();
  return 0;
}

int TMapBirdRoute::Draw(float offsetX) {
  Update();
  for (const auto& bird : Birds) bird->Draw(offsetX);
  return 0;
}

int TMapBirdRoute::Update() {
  if (!TimerDue(CurrTime, EmitTime[0], EmitTime[1])) return 0;
  Emit();
  return 0;
}

int TMapBirdRoute::Emit() {
  // EmitFlock takes both areas by reference, so a missing one has to stop the emission here.
  if (!Dim || !Target) return 0;
  EmitFlock(Birds, Images, *Dim, *Target, Speed, Rotation, EmitDifTime, EmitAm,
            []() -> std::shared_ptr<TBackgroundBird> { return std::make_shared<TMapBird>(); });
  return 0;
}
