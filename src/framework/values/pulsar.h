#pragma once

#include <array>
#include <memory>

#include "framework/core/object.h"

/// A value that swings between 0 and 1 without end at a speed per frame, turning on the
/// frame on which it reaches an end.
class TPulsar : public TObject {
 public:
  float p = 0;
  float dp = 0;
  float speed = 0;

  virtual float Update();
};

/// A pulsar that sweeps from one end to the other in `Time` milliseconds.
class TTimePulsar : public TPulsar {
 public:
  int Time = 0;

  float Update() override;
};

/// A pulsar in four phases of given lengths: it rises from 0 to 1, holds 1, falls to 0 and
/// holds 0, and starts again.
class TAdvTimePulsar : public TPulsar {
 public:
  static constexpr int kRise = 0;
  static constexpr int kShow = 1;
  static constexpr int kLieDown = 2;
  static constexpr int kHide = 3;

  int State = kRise;
  std::array<int, 4> Time = {0, 0, 0, 0};

  float Update() override;
  /// Advances toward the target over the duration and keeps the value within 0…1.
  void UpdatePer(int duration);
  float Update_Raise();  // "rise"
  float Update_Show();
  float Update_LieDown();
  float Update_Hide();
};

/// A progress from 0 to 1 over `TimeToElapse` milliseconds after a delay of `TimeDelay`.
class TPercenter : public TObject {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kDelaying = 1;
  static constexpr int kWorking = 2;

  int TimeDelay = 0;
  int TimeToElapse = 0;
  float p = 0;
  int isWorking = kIdle;

  float UpdateDelay();
  float UpdateWorking();
  float Update();
  /// Note the order: the duration first, then the delay.
  void Start(int timeToElapse, int timeDelay);
  void Finish();
};

/// A timer that reports each time its period has passed and starts again.
class TAppTimer : public TObject {
 public:
  int Time = 0;
  float Per = 0;
  float dPer = 1;

  void Start();
  bool Update();
};

/// A timer read as its progress through the period, looping or holding at the end.
class TAppPerTimer : public TAppTimer {
 public:
  float Count(bool loop);
  void Reset(int time);
};

/// `start` 0 or 1, or -1 for either at random.
std::shared_ptr<TPulsar> CreatePulsar(float speed, int start);
std::shared_ptr<TTimePulsar> CreateTimePulsar(int time);
std::shared_ptr<TAdvTimePulsar> CreateAdvTimePulsar(int raise, int show, int lieDown, int hide);
std::shared_ptr<TPercenter> CreatePercenter(int timeToElapse, int timeDelay);
std::shared_ptr<TAppTimer> CreateAppTimer(int time);
std::shared_ptr<TAppPerTimer> CreateAppPerTimer(int time);
