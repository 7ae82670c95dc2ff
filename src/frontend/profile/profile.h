#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/formats/block_file.h"
#include "frontend/profile/prof_build_data.h"
#include "frontend/profile/profile_map.h"
#include "platform/core/list.h"
#include "platform/core/string.h"

class TM3Level;
class TScreen;

/// One player's progress through the campaign: stage and level, the screen that Play
/// continues at, money, score, the chosen mode, the level background, the bought map
/// objects, the tutorial tips still pending, the story dialogs already shown, the charges
/// of the six power-up buttons and the player's own city map. It also owns the game flow:
/// every move between the story, the city map and the level screen that depends on the
/// player's progress is one of its FLOW_ steps, and LoadCurrLevel is the one place where a
/// level file is chosen and handed to the level screen. Its file is written and read by
/// the Save and Load family; the list of profiles decides when.
class TProfile {
 public:
  /// The campaign's stages, and the position that marks its end.
  static constexpr int kStages = 5;
  static constexpr int kEndLevel = 23;
  static constexpr int kPowerUps = 6;
  /// Bought objects that make the whole map.
  static constexpr int kMapObjects = 32;
  /// The level backgrounds that `CurrBG` picks from, counted from 0.
  static constexpr int kBackgrounds = 10;

  /// Takes the spare start map, and replaces the spare with a fresh one.
  TProfile();
  virtual ~TProfile();
  TProfile(const TProfile&) = delete;
  TProfile& operator=(const TProfile&) = delete;

  /// Upper-cased; the profile's file name is made from it.
  String Name;
  /// Ids of the tutorial tips still pending, in the tutorial's order.
  std::vector<int> Tips;
  /// Ids of the story dialogs already played, in the order they played.
  std::vector<int> DialogsShowed;
  TList<TProfBuildData> BoughtUpgrades;
  /// Where the main menu's Play continues; none means there is no game to continue.
  std::shared_ptr<TScreen> CurrScreen;
  /// The level within the stage, from 1; 23 marks the end of the campaign.
  int CurrLevelId = 0;
  int CurrStageID = 0;
  /// The level that LoadCurrLevel loaded last.
  std::shared_ptr<TM3Level> CurrLevel;
  /// The charge of each power-up button; it carries over into a new game.
  std::array<int, kPowerUps> CurrPowerUp{};
  std::shared_ptr<TProfileMap> Map;
  /// Stored and restored only.
  int MaxHitPoints = 100;
  int HitPoints = 100;
  /// Which of the level backgrounds the level screen builds.
  int CurrBG = 2;
  int Cash = 0;
  /// The game modes of `Mode`.
  enum : int { kRelaxed, kTimed };
  int Mode = kRelaxed;
  int Score = 0;
  /// Stored and restored only.
  int WasAtUpgradesScreen = 0;

  virtual bool AllUpgradesDone();
  /// Nothing uses this path; profile files are named by FilePath.
  virtual String GetPath();
  /// The decimal codes of the name's UTF-16 units joined by "-": ABC gives 65-66-67.
  virtual String GetCodedName();
  virtual int CountLevelId();
  virtual bool isAtEnd();
  virtual bool isStageCompleted(int stage);
  virtual bool isAbleToContinue();
  /// Button 0 always; buttons 1 to 5 once their unlocking map object is built.
  virtual bool isPowerUpAvailable(int index);
  /// False while a tip of that id is still pending.
  virtual bool isTipDone(int id);

  virtual void FLOW_CHEAT_NextLevel();
  virtual void FLOW_StartNew();
  virtual void FLOW_Finish();
  virtual void FLOW_RestartLevel();
  virtual void FLOW_StartGameAfterIntro();
  virtual void FLOW_ContinueGame();
  virtual void FLOW_PlayFromMap();
  virtual void FLOW_PlayFromTown();
  virtual void FLOW_ContinueFromSummary();
  virtual void FLOW_GoOutro();
  virtual void LoadCurrLevel();

  virtual void SaveBasicData(const TBlockFilePtr& root);
  virtual void SavePowerups(const TBlockFilePtr& root);
  virtual void SaveMap(const TBlockFilePtr& root);
  virtual void Save();
  virtual void LoadBasicData(const TBlockFilePtr& root);
  virtual void LoadPowerups(const TBlockFilePtr& root);
  virtual void LoadMap(const TBlockFilePtr& root);
  /// Reads the file and then loads the current level. False, with nothing changed and a
  /// line on the console, when the file is missing or cannot be read.
  virtual bool Load();

  /// The profile's file: the per-user folder's "Profiles/" + coded name + ".txt".
  String FilePath();
  /// The level file of the current stage and level.
  String LevelPath() const;
  /// Whether LoadCurrLevel last gave a level that can be played.
  bool HasPlayableLevel() const;

 private:
  /// Crosses to the level screen, or to the main menu when the loaded level is empty.
  void CrossToLevel();
};

/// Levels in each stage of the campaign, stage 1 first.
inline constexpr std::array<int, TProfile::kStages> kStageLevels = {13, 19, 20, 21, 22};

/// The current player, or none while no profile exists; only the profiles window sets it.
inline std::shared_ptr<TProfile> CurrProfile;
/// The spare map in its start state that the next profile created takes; made fresh each
/// time the main menu is prepared.
inline std::shared_ptr<TProfileMap> StartMap;

/// Reads a file that keeps the players' progress (the profile list or a profile). One that
/// cannot be read gives none and a console line that names it as `what`: a damaged file
/// costs the progress it holds, never the game.
TBlockFilePtr LoadSaveFile(const String& path, const String& what);

/// The bought objects of the current profile over all 32; 0 without a current profile.
float CountMapProgress();
/// The callback of a transition to the level screen that replays the current level.
void RestartLevelCallback();
