#include "app/system/delta_time.h"

#include <cstdint>
#include <cstdlib>

#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace {

// The clock's readings are 32-bit milliseconds that wrap; differences are taken on unsigned
// values so that a wrap gives the short span, not an overflow.
int ClockDiff(int later, int earlier) {
  return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

}  // namespace

std::shared_ptr<TDeltaTime> deltaTime;
int AppMillisecsTotal = 0;
int AppMillisecsCurrent = 0;
int AppMillisecsReference = 0;
int AppLoopAdd = 0;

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
  ElapsedTime = ClockDiff(CurrTime, OldTime);
  OldTime = CurrTime;
  if (ClockDiff(CurrTime, CheckTime) > 0) {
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
  for (int i = 0; i < 100; ++i) UpdateDelta();
  return 0;
}

int GetAppFPS() {
  return deltaTime->FPS();
}

int CountAppMillisecs() {
  // One reading serves as the end of this span and the start of the next, so no time falls
  // between two readings and is lost.
  const int now = MilliSecs();
  if (AppMillisecsReference == 0) AppMillisecsReference = now;
  AppLoopAdd = static_cast<int>(std::llabs(ClockDiff(now, AppMillisecsReference)));
  AppMillisecsTotal = static_cast<int>(static_cast<std::uint32_t>(AppMillisecsTotal) +
                                       static_cast<std::uint32_t>(AppLoopAdd));
  AppMillisecsReference = now;
  return AppMillisecsTotal;
}

int UpdateAppMillisecs() {
  AppMillisecsCurrent = CountAppMillisecs();
  return 0;
}

int UpdateAppMillsecsPaused() {
  AppMillisecsReference = 0;
  return 0;
}

int AppMilliSecs() {
  UpdateAppMillisecs();
  return AppMillisecsCurrent;
}

int GetAppLoopAdd() {
  return AppLoopAdd;
}
