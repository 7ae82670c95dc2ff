#include "frontend/profile/game_links.h"
#include "map/links/map_links.h"
#include "map/model/map.h"
#include "map/objects/object_kinds.h"
#include "map/screen/map_screen.h"
#include "startup/startup.h"
#include "story/links/story_links.h"
#include "story/player/dialogs_pop_up.h"

// Makes the map screen and links it both ways with the dialog player and the story.
void MakeMapScreen() {
  MapScreen = CreateMapScreen();
  GameLinks::MapScreen = MapScreen;

  // The dialog player is asked only once it exists.
  MapLinks::CheckDialogs_MapEnter = [] {
    if (Dialogs) Dialogs->CheckDialogs_MapEnter();
  };
  MapLinks::CheckDialogs_Chapter_Start = [] {
    if (Dialogs) Dialogs->CheckDialogs_Chapter_Start();
  };
  MapLinks::CheckDialogs_Build = [](int id) {
    if (Dialogs) Dialogs->CheckDialogs_Build(id);
  };
  MapLinks::isDialogAfterBuild = [](int id) {
    return Dialogs && Dialogs->isDialogAfterBuild(id) != 0;
  };

  StoryLinks::ClearThereWillBeDialog = [] { MapScreen->ThereWillBeDialog = 0; };
  StoryLinks::MapChapter = [] {
    const auto map = CurrentMap();
    return map ? map->Etap : 0;
  };
  StoryLinks::TakeNextChapterCheck = [] {
    const bool due = MapScreen->CheckNextChapterDialog != 0;
    MapScreen->CheckNextChapterDialog = 0;
    return due;
  };
  StoryLinks::EndRaidObject = [](const std::shared_ptr<TMapObject>& object) {
    FinishWarStory(object);
  };
}
