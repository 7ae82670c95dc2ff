#include "frontend/profile/game_links.h"
#include "map/screen/map_screen.h"
#include "startup/startup.h"

// The map screen's header and the profile's stand-in for the buy window's tunables may not
// meet in one file, so the screen is made here.
void MakeMapScreen() {
  MapScreen = CreateMapScreen();
  GameLinks::MapScreen = MapScreen;
}
