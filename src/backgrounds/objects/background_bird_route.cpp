/*
 * Reads the settings of a bird route and sends its flocks, for a background's route as well as the
 * map's. LoadData fills the settings and OnLoad the pictures; after that Update emits a flock when
 * the timer is due, and Draw lets the birds move and paint themselves. Each bird in the list holds
 * a plain pointer back to that list, so the list must stay in place while its birds fly.
 */
#include "backgrounds/objects/background_bird_route.h"

#include "app/system/app_clock.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

void ReadBirdRouteKeys(const TBlockFilePtr& block, const String& path, TDimPtr& target,
                       std::array<float, 2>& speed, int& rotation, std::array<int, 2>& emitTime,
                       int& emitDifTime, std::array<int, 2>& emitAm, std::vector<String>& urls) {
  target = ReadDim(block, "TargetDim");
  speed = {GetBfFloat(block, "Speed", 0), GetBfFloat(block, "Speed", 1)};
  rotation = Int(GetBfFloat(block, "Rotation", 0));
  emitTime = {GetBFInt(block, "Emission", 0), GetBFInt(block, "Emission", 1)};
  // "Emission" holds five values: 0 and 1 go to the flock timer, 2 is the longest start delay
  // within a flock, and 3 and 4 bound the number of birds.
  emitDifTime = GetBFInt(block, "Emission", 2);
  emitAm = {GetBFInt(block, "Emission", 3), GetBFInt(block, "Emission", 4)};
  urls = ReadImageUrls(block, path);
}

void EmitFlock(TList<TBackgroundBird>& birds, const std::vector<TImagePtr>& images,
               const TDim& start, const TDim& target, const std::array<float, 2>& speed,
               int rotation, int emitDifTime, const std::array<int, 2>& emitAm,
               TBirdMaker makeBird) {
  const int count = Rand(emitAm[0], emitAm[1]);
  if (images.empty()) return;
  for (int k = 0; k < count; ++k) {
    auto bird = makeBird();
    bird->img = AnyPicture(images);
    bird->x1 = start.x + static_cast<float>(Rand(0, Int(start.w)));
    bird->y1 = start.y + static_cast<float>(Rand(0, Int(start.h)));
    bird->x2 = target.x + static_cast<float>(Rand(0, Int(target.w)));
    bird->y2 = target.y + static_cast<float>(Rand(0, Int(target.h)));
    bird->Rot = static_cast<float>(rotation);
    bird->Speed = Rnd(speed[0], speed[1]);
    // Each bird draws its own delay, so the flock strings out: with an emitDifTime of 500 its
    // birds set off at different moments within half a second of this call.
    bird->StartTime = AppMilliSecs() + Rand(0, emitDifTime);
    // A bird that never arrives would never leave the list.
    if (!(bird->Speed > 0)) continue;
    bird->list = &birds;
    birds.AddLast(bird);
  }
}

int TBackgroundBirdRoute::Free() {
  // Free cuts each bird's link to the list without removing it, so the loop can finish before the
  // list is emptied.
  for (const auto& bird : Birds) bird->Free();
  Birds.Clear();
  Images.clear();
  return 0;
}

int TBackgroundBirdRoute::LoadData(const TBlockFilePtr& block, const String& path) {
  ReadBirdRouteKeys(block, path, Target, Speed, Rotation, EmitTime, EmitDifTime, EmitAm, Urls);
  return 0;
}

int TBackgroundBirdRoute::OnLoad() {
  Images = LoadPictures(Urls, kFilteredImage | kMipmappedImage, true);
  return 0;
}

int TBackgroundBirdRoute::Draw() {
  for (const auto& bird : Birds) bird->Draw();
  return 0;
}

int TBackgroundBirdRoute::Update() {
  if (!TimerDue(CurrTime, EmitTime[0], EmitTime[1])) return 0;
  Emit();
  return 0;
}

int TBackgroundBirdRoute::Emit() {
  EmitFlock(Birds, Images, *Dim, *Target, Speed, Rotation, EmitDifTime, EmitAm,
            [] { return std::make_shared<TBackgroundBird>(); });
  return 0;
}
