#include "app/loading/loader.h"
#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/system/system_update.h"
#include "frontend/menu/credits.h"
#include "frontend/menu/main_menu.h"
#include "frontend/splash/loading_screen.h"
#include "frontend/windows/enter_name.h"
#include "frontend/windows/options.h"
#include "frontend/windows/pick_mode.h"
#include "frontend/windows/profiles.h"
#include "frontend/windows/scores.h"
#include "frontend/windows/yes_or_no.h"
#include "level/captions/captions_loader.h"
#include "level/screen/level_values.h"
#include "level/windows/in_game_menu.h"
#include "level/windows/lose_pop_up.h"
#include "level/windows/summary.h"
#include "startup/startup.h"

void MakeScreens() {
  // Each registry keeps the order of creation, and the loading list sets up the six
  // screens, then the two loaders, then the 13 windows, each group in the order made here.
  // The main menu loads the transition's pictures, and the name entry's OK picture is there
  // before the summary's set-up takes it.
  LoadingScreen = CreateLoadingScreen();
  CreateLevelScreen();
  MainMenu = CreateMainMenuScreen();
  MakeStoryScenes();
  MakeCityMap();
  Options = CreateOptionsPopUp();
  Profiles = CreateProfilesPopUp();
  EnterName = CreateEnterNamePopUp();
  YesOrNo = CreateYesOrNoPopUp();
  Scores = CreateScoresPopUp();
  LevelSummary = CreateSummaryPopUp();
  PickMode = CreatePickModePopUp();
  LosePopUp = CreateLosePopUp();
  InGameMenu = CreateInGameMenuPopUp();
  CaptionsLoader = CreateCaptionsLoader();
  Crosser = std::make_shared<TCrosser>();
  Credits = CreateCreditsScreen();
  MakeCharactersLoader();
  MakeStoryOverlays();

  AppLoadingScreen = LoadingScreen;
  Control::SetStartScreen(LoadingScreen);
  LoadProfilesHook = [] {
    Profiles->LoadProfiles();
    FinishProfilesLastPurchases();
  };
}
