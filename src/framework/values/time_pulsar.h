#pragma once

#include <memory>

#include "framework/values/pulsar.h"

/// A pulsar that sweeps from one end to the other in `Time` milliseconds.
class TTimePulsar : public TPulsar {
 public:
  int Time = 0;

  float Update() override;
};

std::shared_ptr<TTimePulsar> CreateTimePulsar(int time);
