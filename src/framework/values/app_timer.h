#pragma once

#include <memory>

#include "framework/core/object.h"

/// A timer that reports each time its period has passed and starts again.
class TAppTimer : public TObject {
 public:
  int Time = 0;
  float Per = 0;
  float dPer = 1;

  void Start();
  bool Update();
};

std::shared_ptr<TAppTimer> CreateAppTimer(int time);
