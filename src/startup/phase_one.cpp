#include "app/system/graphics_mode.h"
#include "effects/effects_values.h"
#include "framework/core/class_values.h"
#include "frontend/menu/orvel_logo.h"
#include "level/screen/level_values.h"
#include "map/model/map.h"
#include "match3/game/game.h"
#include "platform/graphics/graphics.h"
#include "platform/system/files.h"
#include "startup/startup.h"

void StartPlatform() {
  // The platform's facilities start on first use and open no window or audio device here;
  // what remains is the working folder, which is the one that holds the executable.
  EnterAppDir();
  // The core's registries, sound lists, tunables' registry and font cache are lists that
  // exist, empty, before any code runs; of its class-level values only the desktop size
  // needs a step. Then the other classes' values, layer by layer in declaration order.
  OpenedGraphics::DeviceWidth = DesktopWidth();
  OpenedGraphics::DeviceHeight = DesktopHeight();
  MakeFrameworkClassValues();
  InitM3ClassValues();
  InitEffectsClassValues();
  InitFrontendClassValues();
  InitMapClassValues();
  InitLevelClassValues();
}
