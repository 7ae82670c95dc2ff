#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

double TScriptedRandom::NextUnit() {
  if (values_.empty()) return 0.0;
  const double value = values_[next_];
  next_ = (next_ + 1) % values_.size();
  // Keep a scripted value inside [0, 1) so that no draw can leave its range.
  return std::clamp(value, 0.0, std::nextafter(1.0, 0.0));
}
