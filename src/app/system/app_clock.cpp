#include "app/system/app_clock.h"

#include <cstdint>
#include <cstdlib>

#include "platform/core/clock.h"

int AppMillisecsTotal = 0;
int AppMillisecsCurrent = 0;
int AppMillisecsReference = 0;
int AppLoopAdd = 0;

int CountAppMillisecs() {
  // One reading serves as the end of this span and the start of the next, so no time falls
  // between two readings and is lost.
  const int now = MilliSecs();
  if (AppMillisecsReference == 0) AppMillisecsReference = now;
  AppLoopAdd = static_cast<int>(std::llabs(MilliSecsBetween(now, AppMillisecsReference)));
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
