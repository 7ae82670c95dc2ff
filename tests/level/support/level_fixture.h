#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/control.h"
#include "app/system/app_clock.h"
#include "app/system/delta_time.h"
#include "app/text/text_styles.h"
#include "effects/debris/board_effect.h"
#include "effects/effects_values.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "frontend/profile/profile.h"
#include "level/captions/caption.h"
#include "level/flying/fly_object.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"
#include "level/windows/lose_pop_up.h"
#include "level/windows/summary.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"
#include "match3/support/test_board.h"
#include "platform/core/random.h"
#include "support/manual_clock.h"
#include "support/rcm_text.h"

/// A player whose unlocked power-ups a test sets, and who counts the flow steps taken.
class TTestProfile : public TProfile {
 public:
  std::array<bool, 6> unlocked{true, true, true, true, true, true};
  int continued = 0;
  int cheatedOn = 0;

  TTestProfile() {
    CurrStageID = 1;
    CurrLevelId = 1;
    Mode = 1;
    CurrBG = 0;
  }
  bool isPowerUpAvailable(int i) override {
    return i >= 0 && i < 6 && unlocked[static_cast<std::size_t>(i)];
  }
  void FLOW_CHEAT_NextLevel() override { ++cheatedOn; }
  void FLOW_ContinueFromSummary() override { ++continued; }
};

/// The level screen set up over the shipped interface pictures and the engine tests'
/// catalogue, with a test player, a hand-set clock and the mouse set by the test. A frame is
/// the screen's update and draw, then 1/60 s.
class LevelScreen : public ::testing::Test {
 protected:
  TManualClockGuard clock;
  std::shared_ptr<TTestProfile> profile = std::make_shared<TTestProfile>();
  TTestProfile& player = *profile;

  void SetUp() override {
    bDir = String(std::getenv("VELMORA_SOURCE_DIR")) + "/assets/";
    SeedRnd(7);
    delta = 1;
    InitM3ClassValues();
    InitEffectsClassValues();
    deltaTime = TDeltaTime::Make();
    deltaTime->SetFPS(60);
    mouse = std::make_shared<TMouse>();
    mouse->x = mouse->y = -1000;
    LevelHooks = {};
    CurrProfile = profile;
    ClearFlyObjects();
    CaptionsList.Clear();
    ChipFantomsList.Clear();
    BoardEffectsList.Clear();
    TPowerUpObj::PowerMaxCollect = {3, 3, 3, 3, 3, 3};
    MainGame = std::make_shared<TMainGame>();
    MainGame->Game = std::make_unique<TM3Game>();
    MainGame->Game->host = MainGame.get();
    const auto catalogue = RCMFileFromText(kTestCatalogue);
    MainGame->Game->LoadM3SettingsFrom(*catalogue);
    MainGame->Game->LoadM3TilesFrom(*catalogue, false, true);
    MainGame->Game->LoadM3ChipsFrom(*catalogue, false, true);
    MainGame->Game->LoadM3ObstaclesFrom(*catalogue, false, true);
    MainGame->SetupUI();
    MainGame->SetupBGUrls();
    MainGame->SetupPowerUps();
    MainGame->SetupEffects();
    Control::CurrScreen = MainGame;
    LevelSummary = std::make_shared<TSummary>();
    LevelSummary->OnSetup();
    LosePopUp = std::make_shared<TLosePopUp>();
    LosePopUp->OnSetup();
  }

  void TearDown() override {
    if (MainGame && MainGame->Level) MainGame->OnLeave();
    ClearFlyObjects();
    CaptionsList.Clear();
    ChipFantomsList.Clear();
    BoardEffectsList.Clear();
    Control::CurrScreen = nullptr;
    LevelSummary = nullptr;
    LosePopUp = nullptr;
    MainGame = nullptr;
    LevelHooks = {};
    CurrProfile = nullptr;
    mouse = nullptr;
  }

  /// Hands over a level from rows of the engine tests' board notation, laid out at (0, 0) in
  /// 52-pixel tiles before the screen centres it, and prepares the screen.
  void Enter(const std::vector<std::string>& rows, int maxSeconds = 60,
             const char* kinds = "1 2 3 4 5 6") {
    auto level =
        CreateM3LevelFrom(*RCMFileFromText(String(TestBoard::LevelText(rows, kinds, maxSeconds))),
                          MainGame->Game.get(), 1);
    level->MaxSeconds = maxSeconds;
    MainGame->SetData(level);
    MainGame->Prepare();
  }

  void Frame() {
    // The preparation's delta reset reads the real time between frames; the tests step by
    // whole frames.
    delta = 1;
    MainGame->Update();
    MainGame->Draw();
    MainGame->Interface();
    mouse->leftPressed = mouse->rightPressed = 0;
    clock->now += 1000 / 60;
    if (clock->now % 3 == 0) clock->now += 1;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  /// Runs frames until play begins; false when it never does.
  bool Play(int budget = 2000) {
    for (int i = 0; i < budget && MainGame->State == 1; ++i) Frame();
    return MainGame->State == 0;
  }

  bool Shown(const TPopUp& window) {
    for (const auto& shown : MainGame->ShowedPopUps) {
      if (shown.get() == &window) return true;
    }
    return false;
  }

  int Now() { return AppMilliSecs(); }
  TM3Level& Level() { return *MainGame->Level; }
  std::shared_ptr<TM3Tile> Tile(int r, int c) { return Level().At(r, c); }
};
