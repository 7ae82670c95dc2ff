#include "frontend/profile/profile.h"

#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "app/system/system_folders.h"
#include "framework/core/data_folder.h"
#include "frontend/profile/game_links.h"
#include "frontend/windows/scores.h"
#include "map/screen/map_buy_window.h"
#include "match3/level/level.h"
#include "platform/core/console.h"
#include "platform/core/math.h"

namespace {

void CrossTo(const std::shared_ptr<TScreen>& screen) {
  if (screen) CrossToScreen(screen, nullptr);
}

std::shared_ptr<TScreen> MainMenuScreen() {
  return GetScreen("MainMenu");
}

}  // namespace

TProfile::TProfile() {
  Map = StartMap;
  if (StartMap) StartMap = ProfileMaps::CreateStartMap ? ProfileMaps::CreateStartMap() : nullptr;
}

TProfile::~TProfile() = default;

float CountMapProgress() {
  if (!CurrProfile) return 0;
  return static_cast<float>(CurrProfile->BoughtUpgrades.Count()) /
         static_cast<float>(TProfile::kMapObjects);
}

bool TProfile::AllUpgradesDone() {
  return Int(CountMapProgress() * 100) >= 100;
}

String TProfile::GetPath() {
  return MyDocsFolder + "/Profiles/" + GetCodedName() + ".Profile";
}

String TProfile::GetCodedName() {
  // An empty name gives an empty coded name, and so the file ".txt".
  String out;
  for (int i = 0; i < Name.Length(); ++i) {
    if (i > 0) out += "-";
    out += String::FromInt(static_cast<int>(Name.At(i)));
  }
  return out;
}

int TProfile::CountLevelId() {
  return (CurrStageID - 1) * 20 + CurrLevelId;
}

bool TProfile::isAtEnd() {
  return CurrLevelId == kEndLevel;
}

bool TProfile::isStageCompleted(int stage) {
  return CurrStageID > stage;
}

bool TProfile::isAbleToContinue() {
  return CurrScreen != nullptr;
}

bool TProfile::isPowerUpAvailable(int index) {
  if (index == 0) return true;
  if (index < 0 || index >= kPowerUps || !Map) return false;
  const int unlockers[] = {TMapBuyWindow::PowerUpUnlocker1, TMapBuyWindow::PowerUpUnlocker2,
                           TMapBuyWindow::PowerUpUnlocker3, TMapBuyWindow::PowerUpUnlocker4,
                           TMapBuyWindow::PowerUpUnlocker5};
  return Map->isObject_ForPowerUp(unlockers[index - 1]);
}

bool TProfile::isTipDone(int id) {
  for (const int tip : Tips) {
    if (tip == id) return false;
  }
  return true;
}

String TProfile::LevelPath() const {
  return bDir + "data/levels/stage-" + String::FromInt(CurrStageID) + "/Level-" +
         String::FromInt(CurrLevelId) + ".txt";
}

bool TProfile::HasPlayableLevel() const {
  return CurrLevel && !CurrLevel->isEmptyLevel;
}

void TProfile::LoadCurrLevel() {
  TM3Game* game = GameLinks::LevelBoardGame ? GameLinks::LevelBoardGame() : nullptr;
  CurrLevel = CreateM3Level(LevelPath(), game, 1);
  if (GameLinks::SetLevelData) GameLinks::SetLevelData(CurrLevel);
}

void TProfile::CrossToLevel() {
  // An empty level (its file missing) is never entered: the board would have no tiles and
  // the level could be neither played nor won. The reader has named the file already.
  if (HasPlayableLevel()) {
    CrossTo(GameLinks::LevelScreen);
  } else {
    Print("No level to play; back to the main menu.");
    CrossTo(MainMenuScreen());
  }
}

void TProfile::FLOW_StartNew() {
  CurrLevelId = 1;
  CurrStageID = 1;
  DialogsShowed.clear();
  BoughtUpgrades.Clear();
  WasAtUpgradesScreen = 0;
  CurrBG = 0;
  if (GameLinks::FreeLevelBackground) GameLinks::FreeLevelBackground();
  Tips = GameLinks::AllTipIds ? GameLinks::AllTipIds() : std::vector<int>{};
  CurrScreen = nullptr;
  Cash = 0;
  Score = 0;
}

void TProfile::FLOW_Finish() {
  if (Scores) Scores->Check();
  CurrScreen = nullptr;
}

void TProfile::FLOW_RestartLevel() {
  LoadCurrLevel();
  // This runs inside the transition to the level screen; an empty level turns it to the
  // main menu before that screen is prepared.
  if (!HasPlayableLevel() && Crosser) {
    Print("No level to play; back to the main menu.");
    if (auto menu = MainMenuScreen()) Crosser->NewScreen = menu;
  }
}

void TProfile::FLOW_StartGameAfterIntro() {
  LoadCurrLevel();
  CrossToLevel();
}

void TProfile::FLOW_ContinueGame() {
  LoadCurrLevel();
  // At the end position there is no level left to play: the map is where the game goes on
  // (its Play leads to the outro once every object is bought).
  const std::shared_ptr<TScreen> target =
      isAtEnd() && GameLinks::MapScreen ? GameLinks::MapScreen : CurrScreen;
  if (target && target == GameLinks::LevelScreen) {
    CrossToLevel();
  } else {
    CrossTo(target);
  }
}

void TProfile::FLOW_PlayFromMap() {
  if (isAtEnd()) {
    FLOW_GoOutro();
    return;
  }
  LoadCurrLevel();
  CrossToLevel();
}

void TProfile::FLOW_PlayFromTown() {
  if (CurrLevelId == 1) {
    CrossTo(GameLinks::MapScreen);
  } else {
    FLOW_PlayFromMap();
  }
}

void TProfile::FLOW_GoOutro() {
  CrossTo(GameLinks::Outro);
}

namespace {

// One level on by the campaign's counts; past the last stage, the end position. True when
// the campaign is over.
bool AdvanceLevel(TProfile& profile) {
  profile.CurrLevelId += 1;
  const int stage = profile.CurrStageID;
  if (stage >= 1 && stage <= TProfile::kStages &&
      profile.CurrLevelId > kStageLevels[static_cast<std::size_t>(stage - 1)]) {
    profile.CurrStageID += 1;
    profile.CurrLevelId = 1;
  }
  if (profile.CurrStageID == TProfile::kStages + 1) {
    profile.CurrStageID = TProfile::kStages;
    profile.CurrLevelId = TProfile::kEndLevel;
    return true;
  }
  return false;
}

}  // namespace

void TProfile::FLOW_ContinueFromSummary() {
  if (AdvanceLevel(*this) && AllUpgradesDone()) {
    FLOW_GoOutro();
    return;
  }
  CrossTo(GameLinks::MapScreen);
}

void TProfile::FLOW_CHEAT_NextLevel() {
  // Only levels that exist are skipped to, and the screen that follows is entered properly:
  // the level screen is left and the new screen prepared before it becomes current.
  const bool over = AdvanceLevel(*this);
  const std::shared_ptr<TScreen> target = over ? GameLinks::Outro : GameLinks::MapScreen;
  if (!target) return;
  Control::PrepareScreen(target);
  SetScreen(target);
}

void RestartLevelCallback() {
  Print("RESTARTING...");
  if (CurrProfile) CurrProfile->FLOW_RestartLevel();
}
