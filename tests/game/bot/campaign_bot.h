#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/bot/level_bot.h"

/// What a watcher of the run tells the bot after each frame: go on, hold still for this frame
/// (the game runs on, but the bot starts no new click: a screen is looked at longer), or end the
/// run there.
enum class TCampaignLook { Go, Hold, Stop };

/// How the campaign is played: the mode picked for the new game, the seed of the game's and
/// the bot's random numbers, the pace of the moves, and where the run gives up.
struct TCampaignOptions {
  /// 0 relaxed, 1 timed.
  int mode = 0;
  std::uint64_t seed = 1;
  int framesPerMove = 120;
  /// The name typed if the game asks for one.
  std::string name = "DETECTIVE";
  /// The run gives up after this many frames of game time.
  int maxFrames = 60 * 60 * 60 * 8;
  /// Once this many levels have been won (0: never), the player quits the game on the map,
  /// as the shorter runs do.
  int stopAfterLevels = 0;
  /// The home folder to play in; empty, a fresh one that goes with the run. A second run in
  /// the folder of a first finds the game that one saved.
  std::string home = {};
  /// How the frames are drawn: OpenGL for a run whose frames are looked at.
  TRigOptions::Drawing drawing = TRigOptions::Drawing::None;
  /// Called on each frame once the pointer is calibrated and no click is under way; a run that
  /// it stops counts as finished.
  std::function<TCampaignLook(TRig& rig, int frame)> watch = nullptr;
};

/// What a campaign run came to.
struct TCampaignResult {
  /// The credits after the game were left and the main menu stood again.
  bool backAtMenu = false;
  /// The run stopped where it should (at the end, or after `stopAfterLevels`).
  bool finished = false;
  /// Why and where the run stopped early, when it did.
  std::string stuck;
  bool namesAsked = false;
  /// The screen that the main menu's first Play led to: the intro for a new game, the map
  /// for one continued.
  std::string afterPlay;
  int introScenes = 0;
  int outroScenes = 0;
  bool creditsRolled = false;
  int levelsWon = 0;
  int levelsLost = 0;
  /// Each level played, won or lost, in order.
  std::vector<TBotResult> levels;
  /// Objects bought on the map, in order, and the raid scenes seen.
  std::vector<int> purchases;
  int raids = 0;
  std::set<int> dialogsSeen;
  std::set<int> tipsSeen;
  /// The kinds of board power-up chip that were ever on a board (101 cross, 102 lightning,
  /// 103 bomb): a tip about one can show only once one has been made.
  std::set<int> boardPowerUps;
  /// Dialog parts that waited for a click and got one; skips are never clicked.
  int dialogClicks = 0;
  /// The game's own content: every dialog and every tip it loaded.
  std::set<int> dialogsInGame;
  /// Each dialog's id with its condition as the game read it: "kind data data".
  std::map<int, std::string> dialogConditions;
  std::set<int> tipsInGame;
  int objectsToBuy = 0;
  int cash = 0;
  std::vector<std::string> messageBoxes;
  /// Console lines that tell of a file that did not load.
  std::vector<std::string> loadFailures;
  /// Paths the game looked for and did not find, each once, in the order first asked; those
  /// it may lack by design are left out.
  std::vector<std::string> missingFiles;
  int frames = 0;
};

/// Plays the whole game from an empty home folder with the shipped data, through the mouse
/// alone (and the keyboard only to type a name): the main menu's Play, the mode pick, the
/// intro watched to its end, every level (with `TLevelHand`), the summaries, every purchase
/// on the city map with the raids and dialogs that follow, the outro, and the credits rolled
/// once and clicked away, back to the main menu. Every button is found from the rectangle
/// of its own widget as the frame just drawn placed it, and clicked where it stands; no
/// callback of the game is called.
TCampaignResult PlayCampaign(const TCampaignOptions& options);
