#pragma once

#include <functional>

/// What the level screen reaches of the story screens: the opening dialog of a level and the
/// tutorial tips over the board. Start-up plugs them in once they exist; a hook left empty
/// does nothing.
struct TLevelHooks {
  /// May start the opening dialog of the level.
  std::function<void()> checkDialogsLevelBegin;
  std::function<void()> updateTutorial;
  std::function<void()> drawTutorial;
};

inline TLevelHooks LevelHooks;
