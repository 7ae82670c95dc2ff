#pragma once

#include <functional>
#include <memory>

#include "platform/string.h"

/// The animated picture behind the board, built from one background folder. The level screen
/// builds one through `MakeLevelBackdrop`, records on it the background index it was built for
/// and keeps it from level to level until the player's background changes.
class TLevelBackdrop {
 public:
  virtual ~TLevelBackdrop() = default;
  /// The background index it was built for; 0 when built.
  int index = 0;
  virtual void Load() = 0;
  virtual void Draw() = 0;
  virtual void Free() = 0;
};

/// Builds the backdrop of a background folder; start-up plugs in the animated backgrounds.
/// Left empty, the level is played over a black screen.
inline std::function<std::shared_ptr<TLevelBackdrop>(const String& folder)> MakeLevelBackdrop;
