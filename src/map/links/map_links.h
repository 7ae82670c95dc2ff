#pragma once

#include <functional>
#include <memory>

#include "platform/core/string.h"

class TMap;
class TMapObject;
class TScreen;

/// What the city map needs of the current player's profile: the money, the record of
/// purchases, the level background, the player's map and the step to the next level. The
/// profile's owner plugs an adapter in at start-up; while none is plugged in, no profile is
/// current, and the map treats the game as if nobody played.
class TMapPlayer {
 public:
  virtual ~TMapPlayer() = default;
  virtual int GetCash() = 0;
  virtual void SetCash(int cash) = 0;
  /// The number of map objects bought so far.
  virtual int BoughtCount() = 0;
  /// Records the purchase of the object with this id, after the others.
  virtual void AddBought(int id) = 0;
  virtual void SetCurrBG(int index) = 0;
  virtual std::shared_ptr<TMap> GetMap() = 0;
  /// Makes `screen` the one that the main menu's Play continues at.
  virtual void SetCurrScreen(const std::shared_ptr<TScreen>& screen) = 0;
  virtual bool isAtEnd() = 0;
  virtual bool AllUpgradesDone() = 0;
  virtual void FLOW_PlayFromMap() = 0;
};

/// The city map's ways out to its peers: the profile and its list, the yes/no window and
/// the story's dialogs and raid scenes. Start-up plugs each one in; one that is not plugged
/// in does nothing (and a question answers "no dialog").
namespace MapLinks {

/// The current player, or none.
inline std::function<TMapPlayer*()> CurrentPlayer;
/// The spare start map that the main menu shows while no profile is current.
inline std::function<std::shared_ptr<TMap>()> SpareMap;
/// Writes the profile list and every profile file.
inline std::function<void()> SaveProfiles;
/// Shows the yes/no window with a text whose two answers only close it.
inline std::function<void(const String&)> ShowMessage;

/// The story dialog checks, each starting at most one dialog.
inline std::function<void()> CheckDialogs_MapEnter;
inline std::function<void()> CheckDialogs_Chapter_Start;
inline std::function<void(int)> CheckDialogs_Build;
/// Whether a build dialog of the object with this id is waiting to be shown.
inline std::function<bool(int)> isDialogAfterBuild;
/// Opens the dialog-show window for the bought object with this id.
inline std::function<void(int)> ShowDialogShow;
/// Hands the raid window the object whose hide list its scene's end runs.
inline std::function<void(const std::shared_ptr<TMapObject>&)> SetWarObjectToHide;
/// Prepares raid scene n in the raid window and shows the window.
inline std::function<void(int)> StartWarScene;

/// The current player, or none when nothing is plugged in.
inline TMapPlayer* Player() {
  return CurrentPlayer ? CurrentPlayer() : nullptr;
}

}  // namespace MapLinks
