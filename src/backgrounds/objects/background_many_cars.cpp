/*
 * Sends cars along a road at random intervals. LoadData reads the route, the timing and the
 * picture paths, and fills the wheel table; OnLoad loads bodies and wheels. Update asks the timer
 * and calls AddCar, which puts together a car from one body index and appends it to Cars. That
 * index k links Images, WheelImg and WheelDist, so the three must keep the same order.
 */
#include "backgrounds/objects/background_many_cars.h"

#include <algorithm>

#include "framework/core/data_folder.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

int TBackgroundManyCars::Free() {
  for (const auto& car : Cars) car->Destroy();
  Cars.Clear();
  Images.clear();
  WheelImg = {};
  return 0;
}

int TBackgroundManyCars::LoadData(const TBlockFilePtr& block, const String& path) {
  TimeStep = {GetBFInt(block, "Time", 0), GetBFInt(block, "Time", 1)};
  DrawScaleX = GetBfFloat(block, "DrawScaleX", 0);
  StartX = GetBFInt(block, "Start", 0);
  TheY = GetBFInt(block, "Start", 1);
  EndX = GetBFInt(block, "End", 0);
  Urls = ReadImageUrls(block, path);
  // One row per body, holding an x and y pair for each of its two wheels: body 0 has them at 101,
  // 193 and 609, 193.
  WheelDist = {
      {{{{101, 193}, {609, 193}}}, {{{106, 200}, {615, 200}}}, {{{103, 191}, {636, 191}}}}};
  return 0;
}

int TBackgroundManyCars::OnLoad() {
  Images.clear();
  // A failed picture is still appended, because skipping it would shift later bodies onto the
  // wrong wheels.
  for (const auto& url : Urls) Images.push_back(LoadImage(url, kFilteredImage | kMipmappedImage));
  static const char* const kWheels[kBodies] = {"gfx/backgrounds/background-3/Car-0-Wheel-1.png",
                                               "gfx/backgrounds/background-3/Car-1-Wheel.png",
                                               "gfx/backgrounds/background-3/Car-2-Wheel.png"};
  for (int k = 0; k < kBodies; ++k) {
    TImagePtr wheel = LoadImage(bDir + kWheels[k], kDefaultImageFlags);
    MidHandleImage(wheel);
    // Both wheels of a body share one picture.
    WheelImg[k] = {wheel, wheel};
  }
  return 0;
}

int TBackgroundManyCars::Draw() {
  for (const auto& car : Cars) car->Draw();
  return 0;
}

int TBackgroundManyCars::Update() {
  if (!TimerDue(NextTime, TimeStep[0], TimeStep[1])) return 0;
  AddCar();
  return 0;
}

int TBackgroundManyCars::AddCar() {
  if (Images.empty()) return 0;
  // Rand includes both ends, so five bodies give an index from 0 to 2, and two bodies give 0 or 1.
  const int bodies = std::min(static_cast<int>(Images.size()), kBodies);
  const int k = Rand(0, bodies - 1);
  auto car = std::make_shared<TManyCarsObj>();
  car->img = Images[k];
  car->WheelImg = WheelImg[k];
  for (int wheel = 0; wheel < 2; ++wheel) {
    car->WheelX[wheel] = WheelDist[k][wheel][0];
    car->WheelY[wheel] = WheelDist[k][wheel][1];
  }
  car->List = &Cars;
  car->StartX = static_cast<float>(StartX);
  car->y = static_cast<float>(TheY);
  car->targetX = static_cast<float>(EndX);
  car->Speed = Rnd(0.01f, 0.015f);
  car->DrawScaleX = Int(DrawScaleX);
  Cars.AddLast(car);
  return 0;
}
