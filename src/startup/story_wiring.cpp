/*
 * Connects the story to the profile, the level and the map by filling the function slots of
 * StoryLinks, GameLinks, MapLinks and LevelHooks, so that each side calls the others through a
 * slot. MakeStoryScenes has to run before MakeStoryOverlays, because the latter assigns Intro and
 * Outro to GameLinks and they must exist by then. Most of the shared state is global: the lambdas
 * read CurrProfile, MainGame, Dialogs or WarStory at the moment of the call, so they follow a
 * change of profile or level without being linked again.
 */
#include <algorithm>

#include "app/motion/crosser.h"
#include "app/system/markers.h"
#include "app/tunables/global_vars.h"
#include "frontend/menu/credits.h"
#include "frontend/profile/game_links.h"
#include "frontend/profile/profile.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"
#include "map/links/map_links.h"
#include "match3/board/tile.h"
#include "match3/game/game.h"
#include "startup/startup.h"
#include "story/characters/characters_loader.h"
#include "story/characters/speaker.h"
#include "story/dialog_show/dialog_show.h"
#include "story/links/story_links.h"
#include "story/player/dialogs_pop_up.h"
#include "story/raid/war_story.h"
#include "story/scenes/intro_outro.h"
#include "story/story_markers.h"
#include "story/tutorial/tutorial_pop_up.h"

namespace {

/// The current profile as the story sees it.
class TCurrentStoryPlayer : public TStoryPlayer {
 public:
  // These calls use CurrProfile without a null test. That holds because StoryLinks::CurrentPlayer
  // hands this object out only while a profile is current, so callers should ask for the player
  // each time and not keep the pointer.
  int CurrLevelId() override { return CurrProfile->CurrLevelId; }
  int CurrStageID() override { return CurrProfile->CurrStageID; }
  int CurrBG() override { return CurrProfile->CurrBG; }
  std::vector<int>& DialogsShowed() override { return CurrProfile->DialogsShowed; }
  std::vector<int>& Tips() override { return CurrProfile->Tips; }
  void FLOW_StartGameAfterIntro() override { CurrProfile->FLOW_StartGameAfterIntro(); }
  void FLOW_Finish() override { CurrProfile->FLOW_Finish(); }
};

// One object is enough for all profiles, since it stores nothing and looks CurrProfile up on each
// call.
TCurrentStoryPlayer currentStoryPlayer;

void LinkStoryToProfile() {
  StoryLinks::CurrentPlayer = []() -> TStoryPlayer* {
    return CurrProfile ? &currentStoryPlayer : nullptr;
  };
  StoryLinks::ShowCreditsAfterGame = ShowCreditsAfterGame;
  GameLinks::Intro = Intro;
  GameLinks::Outro = Outro;
  GameLinks::AllTipIds = [] {
    std::vector<int> ids;
    for (const auto& tip : TipsList) ids.push_back(tip->id);
    return ids;
  };
  GameLinks::IsTipId = [](int id) { return GetTipById(id) != nullptr; };
  GameLinks::IsDialogId = [](int id) { return GetDialogById(id) != nullptr; };
}

void LinkStoryToLevel() {
  StoryLinks::ShowHint = [] {
    if (MainGame) MainGame->ShowHint();
  };
  StoryLinks::ShowReds = [](int ms) {
    if (MainGame) MainGame->ShowReds(ms);
  };
  // Gives the tile's ActDrawX and actDrawY, and nullopt when there is no level, no running game or
  // no tile of that kind.
  StoryLinks::ChipTileOnBoard = [](int kind) -> std::optional<TTilePoint> {
    if (!MainGame || !MainGame->Game) return std::nullopt;
    const auto tile = MainGame->Game->isChipOnBoard(kind);
    if (!tile) return std::nullopt;
    return TTilePoint{tile->ActDrawX, tile->actDrawY};
  };
  // The range test comes before the cast, since a negative n would turn into a huge index. With 3
  // entries in PowerUp, n may be 0 to 2 and 3 answers false.
  StoryLinks::isPowerUpActivated = [](int n) {
    if (!MainGame || n < 0 || n >= static_cast<int>(MainGame->PowerUp.size())) return false;
    const auto& button = MainGame->PowerUp[static_cast<std::size_t>(n)];
    return button && button->isActivated;
  };
  StoryLinks::LevelBackground = []() -> std::shared_ptr<TBackground> {
    return MainGame ? MainGame->Background : nullptr;
  };
  // The index is ignored here; TDialogShow::PrepareBackground has already written it on the
  // background it passes.
  StoryLinks::SetLevelBackground = [](const std::shared_ptr<TBackground>& background, int) {
    if (MainGame) MainGame->Background = background;
  };
  LevelHooks.checkDialogsLevelBegin = [] {
    if (Dialogs) Dialogs->CheckDialogs_Level_Begin();
  };
  LevelHooks.updateTutorial = UpdateTutorial;
  LevelHooks.drawTutorial = DrawTutorial;
  LevelHooks.createChar = CreateChar;
}

void LinkStoryToMap() {
  MapLinks::ShowDialogShow = OpenDialogShow;
  MapLinks::SetWarObjectToHide = [](const std::shared_ptr<TMapObject>& object) {
    if (WarStory) WarStory->ObjectToHide = object;
  };
  // The scene is prepared before the window is shown, so the window never opens on the previous
  // scene number.
  MapLinks::StartWarScene = [](int n) {
    if (!WarStory) return;
    WarStory->PrepareWarScene(n);
    WarStory->Show();
  };
}

}  // namespace

void MakeStoryScenes() {
  NoStory = MarkerFlag("Nostory.txt");
  Intro = CreateIntroScreen();
  Outro = CreateOutroScreen();
  WarStory = CreateWarStoryPopUp();
  DialogShow = CreateDialogShowPopUp();
}

void MakeStoryOverlays() {
  TDialogsPopUp::NoDialog = MarkerFlag("NoDialogs.txt");
  Dialogs = CreateDialogsPopUp();
  Tutorial = CreateTutorialPopUp();
  ClearCurrentTip = ClearTutorialTip;
  LinkStoryToProfile();
  LinkStoryToLevel();
  LinkStoryToMap();
}

void MakeCharactersLoader() {
  CharactersLoader = CreateCharactersLoader();
}

void RegisterStoryTunables() {
  Register_IntVar(TTalk::TextMoveX, "DialogTextMoveX");
  Register_IntVar(TTalk::TextMoveY, "DialogTextMoveY");
  Register_IntVar(TTalk::DialogTextWidth, "DialogTextWidth");
}
