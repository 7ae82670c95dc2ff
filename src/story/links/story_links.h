#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/string.h"

class TBackground;
class TMapObject;

/// What the story, the dialogs and the tutorial read and change of the current player's
/// progress: where the player stands, the level background, the dialogs already shown and
/// the tips still pending (both by id, in order), and the two flow steps that the intro and
/// the outro end in. The profiles plug their current player in through `StoryLinks`.
class TStoryPlayer {
 public:
  virtual ~TStoryPlayer() = default;
  virtual int CurrLevelId() = 0;
  virtual int CurrStageID() = 0;
  virtual int CurrBG() = 0;
  /// Ids of the dialogs already shown, in the order they started.
  virtual std::vector<int>& DialogsShowed() = 0;
  /// Ids of the tutorial tips still pending, in order.
  virtual std::vector<int>& Tips() = 0;
  /// Loads the current level and crosses to the level screen.
  virtual void FLOW_StartGameAfterIntro() = 0;
  /// Enters the player in the high scores and clears the screen to continue at.
  virtual void FLOW_Finish() = 0;
};

/// A board tile's drawing position, in layout pixels.
struct TTilePoint {
  float x = 0;
  float y = 0;
};

/// The story's ways out to its peers: the profile, the level screen, the city map and the
/// credits. Start-up plugs each one in; one that is not plugged in does nothing, and a
/// question answers as if there were nothing to find.
namespace StoryLinks {

/// The current player, or none.
inline std::function<TStoryPlayer*()> CurrentPlayer;

// The level screen.
/// Shows a move hint at once.
inline std::function<void()> ShowHint;
/// Lights up the tiles still to clear for that many milliseconds.
inline std::function<void(int)> ShowReds;
/// The first tile, row by row, that holds a resting chip of that kind, or none.
inline std::function<std::optional<TTilePoint>(int)> ChipTileOnBoard;
/// Whether power-up button i (from 0) is activated; false outside the buttons.
inline std::function<bool(int)> isPowerUpActivated;
/// The background that the level screen draws, or none.
inline std::function<std::shared_ptr<TBackground>()> LevelBackground;
/// Makes the background the level screen's one, built for that background index.
inline std::function<void(const std::shared_ptr<TBackground>&, int)> SetLevelBackground;

// The city map.
/// Clears the map screen's note that a dialog will follow.
inline std::function<void()> ClearThereWillBeDialog;
/// The current player's map chapter, from 0.
inline std::function<int()> MapChapter;
/// Whether a chapter-start check is pending on the map screen; clears it.
inline std::function<bool()> TakeNextChapterCheck;
/// Finishes a raid's map object: the objects it replaces fade out and a raid object leaves
/// the map; then the map forgets its object waiting for a raid.
inline std::function<void(const std::shared_ptr<TMapObject>&)> EndRaidObject;

// The front end.
/// Crosses to the credits, which then return to the main menu as after the campaign's end.
inline std::function<void()> ShowCreditsAfterGame;

/// The current player, or none when nothing is plugged in.
inline TStoryPlayer* Player() {
  return CurrentPlayer ? CurrentPlayer() : nullptr;
}

}  // namespace StoryLinks
