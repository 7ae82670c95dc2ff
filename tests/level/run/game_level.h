#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "level/run/scripted_player.h"
#include "platform/system/message_box.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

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
  /// Runs the game until it quits by itself, with status 0, before the player's steps run out.
  void RunUntilQuit(TScriptedPlayer& player);

  TempFolder home;
  TEnvGuard env;
  TRecordedMessageBoxes* boxes = nullptr;
};

/// 0 relaxed, 1 timed.
enum class Pace { Relaxed, Timed };

/// From the main menu through Play, the pace window and the intro's Skip to play on the first
/// level, with the game's random numbers seeded for a run that repeats. `duringIntro` runs
/// once the new game has begun: it stands for a player who has
/// already built the city and collected charges.
/// Unless `awaitRest`, it ends as the level screen comes, with the tiles flying in.
void EnterFirstLevel(TScriptedPlayer& player, Pace pace, std::function<void()> duringIntro = {},
                     bool awaitRest = true);
/// Waits for play with the board at rest and no window over it.
void AwaitRest(TScriptedPlayer& player, int budget = 3000);
/// What a cleared cell is worth to the player's choice of swap.
using TWorth = std::function<int(const TM3Tile&)>;
/// Coins first.
int CoinWorth(const TM3Tile& cell);
/// The swap whose cleared cells are worth most, or none.
bool BestSwap(std::shared_ptr<TM3Tile>& a, std::shared_ptr<TM3Tile>& b, const TWorth& worth);
/// The centre of a cell on the screen.
TScriptedPlayer::TPoint CentreOf(const TM3Tile& cell);
/// Clicks two neighbouring chips whose swap makes a line, the one whose cleared cells are worth
/// most, and waits for the swap to begin.
void SwapOnce(TScriptedPlayer& player, TWorth worth = CoinWorth);
/// Swaps, one move at a rest, until `done` holds.
void SwapUntil(TScriptedPlayer& player, std::function<bool()> done, int moves,
               TWorth worth = CoinWorth);

/// The current screen, its windows and the level's state, for a failure's message.
std::string GameState();
/// Whether the window is shown over the current screen.
bool Showing(const std::shared_ptr<TPopUp>& window);
/// Play, at rest: no pair, fantom, flight, moving chip or empty cell, and no window.
bool BoardAtRest();
/// A cell near the board's middle that holds a chip.
std::shared_ptr<TM3Tile> MiddleChipCell();
/// The player's charges as caps allow: full (cap) or one short of full.
std::array<int, 6> Charges(int shortBy);
/// Every power-up button counted as unlocked, as for a player who has built the whole city.
void UnlockEveryPowerUp();
