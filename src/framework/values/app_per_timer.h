#pragma once

#include <memory>

#include "framework/values/app_timer.h"

/// A timer read as its progress through the period, looping or holding at the end.
class TAppPerTimer : public TAppTimer {
 public:
  float Count(bool loop);
  void Reset(int time);
};

std::shared_ptr<TAppPerTimer> CreateAppPerTimer(int time);
