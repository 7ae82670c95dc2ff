#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/support/temp_folder.h"
#include "level/run/scripted_player.h"
#include "platform/system/message_box.h"
#include "support/rig.h"

class TM3Tile;
class TPopUp;

/// The whole game run in the rig from an empty home folder with the shipped data, the stepped
/// clock and no drawing, worked by a scripted player through the mouse. The player's settings
/// turn the tutorial and the sound off; every other choice is made by clicks.
class GameLevel : public ::testing::Test {
 protected:
  GameLevel();
  ~GameLevel() override;

  /// Runs the game until the player's steps are done; a step that runs out of frames fails.
  void Run(TScriptedPlayer& player);

  TTempFolder home;
  TEnvGuard env;
  TRecordedMessageBoxes* boxes = nullptr;
};

/// 0 relaxed, 1 timed.
enum class Pace { Relaxed, Timed };

/// From the main menu through Play, the pace window and the intro's Skip to play on the first
/// level. `duringIntro` runs once the new game has begun: it stands for a player who has
/// already built the city and collected charges.
void EnterFirstLevel(TScriptedPlayer& player, Pace pace, std::function<void()> duringIntro = {});
/// Waits for play with the board at rest and no window over it.
void AwaitRest(TScriptedPlayer& player, int budget = 3000);
/// Clicks two neighbouring chips whose swap makes a line, preferring lines through coins.
void SwapOnce(TScriptedPlayer& player);
/// Swaps, one move at a rest, until `done` holds.
void SwapUntil(TScriptedPlayer& player, std::function<bool()> done, int moves);

/// The current screen, its windows and the level's state, for a failure's message.
std::string GameState();
/// Whether the window is shown over the current screen.
bool Showing(const std::shared_ptr<TPopUp>& window);
/// Play, at rest: no pair, fantom, flight or moving chip, and no window.
bool BoardAtRest();
/// A cell near the board's middle that holds a chip.
std::shared_ptr<TM3Tile> MiddleChipCell();
/// The player's charges as caps allow: full (cap) or one short of full.
std::array<int, 6> Charges(int shortBy);
/// Every power-up button counted as unlocked, as for a player who has built the whole city.
void UnlockEveryPowerUp();
