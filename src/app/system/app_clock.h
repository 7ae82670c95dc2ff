#pragma once

#include <cstdint>

/// The milliseconds from `earlier` to `later` on the 32-bit millisecond clock, taken modulo
/// 2^32 so that the clock's wrap gives the short span and never an overflow.
inline int MilliSecsBetween(int later, int earlier) {
  return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

/// The application clock in milliseconds: it counts from its first use and leaves out the
/// time that the pause screen runs.
int AppMilliSecs();
int CountAppMillisecs();
int UpdateAppMillisecs();
/// Drops the clock's reference, so that the time until the next count is not added.
int UpdateAppMillsecsPaused();
int GetAppLoopAdd();

extern int AppMillisecsTotal;
extern int AppMillisecsCurrent;
extern int AppMillisecsReference;
extern int AppLoopAdd;
