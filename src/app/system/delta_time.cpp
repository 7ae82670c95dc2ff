/*
 * Turns clock readings into the global `delta` that scales movement and fades. `UpdateDelta` runs
 * once a frame and needs `deltaTime` to exist with its rate set, since `Make` alone leaves the
 * divisor `dDelta` at 0.
 */
#include "app/system/delta_time.h"

#include <cstdint>

#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "platform/core/clock.h"
#include "platform/input/input.h"

std::shared_ptr<TDeltaTime> deltaTime;

TList<TDeltaTime> TDeltaTime::DeltaTList;

std::shared_ptr<TDeltaTime> TDeltaTime::Make() {
  auto timing = std::make_shared<TDeltaTime>();
  DeltaTList.AddLast(timing);
  return timing;
}

std::shared_ptr<TDeltaTime> TDeltaTime::Create(float fps) {
  auto timing = Make();
  timing->SetFPS(fps);
  return timing;
}

int TDeltaTime::Destroy() {
  for (auto it = DeltaTList.begin(); it != DeltaTList.end(); ++it) {
    if (it->get() == this) {
      DeltaTList.RemoveLink(it.Link());
      break;
    }
  }
  return 0;
}

int TDeltaTime::Update() {
  CurrTime = MilliSecs();
  ElapsedTime = MilliSecsBetween(CurrTime, OldTime);
  OldTime = CurrTime;
  // The window has run out: the count becomes the published rate and the next window ends 1000 ms
  // from now.
  if (MilliSecsBetween(CurrTime, CheckTime) > 0) {
    CheckTime = static_cast<int>(static_cast<std::uint32_t>(CurrTime) + 1000u);
    CurrFps = FPSCounter;
    FPSCounter = 0;
  } else {
    ++FPSCounter;
  }
  return 0;
}

float TDeltaTime::CurrDelta() const {
  return static_cast<float>(ElapsedTime) / dDelta;
}

int TDeltaTime::SetFPS(float fps) {
  dFps = fps;
  // At 60 frames a second this is about 16.67 ms, so a frame that took 33.3 ms gives a delta of 2.
  dDelta = 1000.0f / fps;
  return 0;
}

int UpdateDelta() {
  deltaTime->Update();
  delta = deltaTime->CurrDelta();
  PollSystem();
  return 0;
}

int PrepareDelta() {
  // The first pass absorbs the long span; the later ones measure only the short time between
  // passes, which leaves `delta` small.
  for (int i = 0; i < 100; ++i) UpdateDelta();
  return 0;
}

int GetAppFPS() {
  return deltaTime->FPS();
}
