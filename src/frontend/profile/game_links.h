#pragma once

#include <functional>
#include <memory>
#include <vector>

class TM3Game;
class TM3Level;
class TScreen;

/// The peers that the game flow moves between: the level screen, the city map, the story
/// screens and the tutorial. Start-up plugs each one in as it exists; a screen that is not
/// plugged in is never crossed to, and an unplugged tutorial or dialog list keeps every id
/// that a profile file names.
namespace GameLinks {

/// The level screen, "MainGame".
inline std::shared_ptr<TScreen> LevelScreen;
/// The city map screen, "MapScreen".
inline std::shared_ptr<TScreen> MapScreen;
/// The intro and the outro story screens.
inline std::shared_ptr<TScreen> Intro;
inline std::shared_ptr<TScreen> Outro;

/// The level screen's board game, which every loaded level is bound to.
inline std::function<TM3Game*()> LevelBoardGame;
/// Hands a loaded level to the level screen for its next entry.
inline std::function<void(const std::shared_ptr<TM3Level>&)> SetLevelData;
/// Frees the level screen's background, so that its next entry builds the profile's one.
inline std::function<void()> FreeLevelBackground;

/// The ids of every tutorial tip, in the tutorial's order.
inline std::function<std::vector<int>()> AllTipIds;
/// Whether some tutorial tip, or some story dialog, has the id.
inline std::function<bool(int)> IsTipId;
inline std::function<bool(int)> IsDialogId;

}  // namespace GameLinks
