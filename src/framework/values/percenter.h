#pragma once

#include <memory>

#include "framework/core/object.h"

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

std::shared_ptr<TPercenter> CreatePercenter(int timeToElapse, int timeDelay);
