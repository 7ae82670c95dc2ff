#pragma once

#include <functional>
#include <memory>

class TChar;

/// What the level screen reaches of the story screens: the opening dialog of a level, the
/// tutorial tips over the board and the speaker that the summary window keeps. Start-up plugs them
/// in once they exist; a hook left empty does nothing.
struct TLevelHooks {
  /// May start the opening dialog of the level.
  std::function<void()> checkDialogsLevelBegin;
  std::function<void()> updateTutorial;
  std::function<void()> drawTutorial;
  /// A speaker of the dialog character with that id.
  std::function<std::shared_ptr<TChar>(int id)> createChar;
};

inline TLevelHooks LevelHooks;
