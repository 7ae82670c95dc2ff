#pragma once

#include <functional>
#include <memory>

#include "platform/image.h"
#include "platform/string.h"

class TScreen;

/// What the level screen and its windows read and change of the current player's progress:
/// where the player stands, the money and score of the finished levels, the game mode, the
/// level background, the charges of the six power-up buttons, which of them are unlocked, and
/// the two flow steps that the level starts. The profiles give the level screen their current
/// player through `LevelHooks.player`; the level screen keeps no copy of any of it.
class TLevelPlayer {
 public:
  virtual ~TLevelPlayer() = default;
  virtual int& CurrStageID() = 0;
  virtual int& CurrLevelId() = 0;
  virtual int& Score() = 0;
  virtual int& Cash() = 0;
  virtual int& HitPoints() = 0;
  /// 0 relaxed, 1 timed.
  virtual int Mode() = 0;
  virtual int CurrBG() = 0;
  /// The charge of power-up button i (0 to 5).
  virtual int& CurrPowerUp(int i) = 0;
  virtual bool isPowerUpAvailable(int i) = 0;
  /// Records the screen that the player continues at.
  virtual void SetCurrScreen(const std::shared_ptr<TScreen>& screen) = 0;
  virtual void FLOW_CHEAT_NextLevel() = 0;
  virtual void FLOW_ContinueFromSummary() = 0;
};

/// What the level screen reaches of the screens above it (the profiles, the main menu, the
/// yes/no and options windows, the dialogs and the tutorial). Start-up fills in what exists;
/// a hook left empty does nothing, and with no player the level screen is never entered.
struct TLevelHooks {
  std::function<TLevelPlayer*()> player;
  /// Reloads the current level; the callback of the transitions that restart a level.
  std::function<void()> restartLevel;
  /// Writes every profile and the profile list.
  std::function<void()> saveProfiles;
  std::function<std::shared_ptr<TScreen>()> mainMenu;
  std::function<void(const String& question, std::function<void()> yes, std::function<void()> no)>
      showYesOrNo;
  std::function<void()> showOptions;
  /// May start the opening dialog of the level.
  std::function<void()> checkDialogsLevelBegin;
  std::function<void()> updateTutorial;
  std::function<void()> drawTutorial;
  /// The name-entry window's OK button picture, which the summary window shares.
  std::function<TImagePtr()> okButtonImage;
};

inline TLevelHooks LevelHooks;

/// The current player, or none.
inline TLevelPlayer* CurrLevelPlayer() {
  return LevelHooks.player ? LevelHooks.player() : nullptr;
}
