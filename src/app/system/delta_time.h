#pragma once

#include <memory>

#include "app/system/app_clock.h"
#include "platform/core/list.h"

/// Measures the real time between frames and turns it into the frame delta: the elapsed
/// milliseconds in units of one frame at the chosen rate. It also counts the updates of each
/// one-second window, which gives the frame rate. The clock is read as 32-bit milliseconds, so
/// every difference is taken modulo 2^32 and survives the clock's wrap.
class TDeltaTime {
 public:
  int OldTime = 0;
  int ElapsedTime = 0;
  float dFps = 0;
  float dDelta = 0;
  int CurrFps = 0;
  int FPSCounter = 0;
  int CurrTime = 0;
  int CheckTime = 0;

  /// Every timing object ever made, in order of making.
  static TList<TDeltaTime> DeltaTList;

  /// A new object, entered in the list, with every field 0.
  static std::shared_ptr<TDeltaTime> Make();
  /// A new object at the given frame rate.
  static std::shared_ptr<TDeltaTime> Create(float fps);

  /// Leaves the list of timing objects.
  int Destroy();
  /// Takes one reading of the millisecond clock.
  int Update();
  int FPS() const { return CurrFps; }
  float CurrDelta() const;
  int SetFPS(float fps);
};

/// The one timing object of the program; made at start.
extern std::shared_ptr<TDeltaTime> deltaTime;

/// Updates `deltaTime`, sets `delta` and lets the platform handle its pending events.
int UpdateDelta();
/// Restarts the delta after a long operation, so that the next frame does not jump.
int PrepareDelta();
int GetAppFPS();
