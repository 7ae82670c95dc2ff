#include "app/system/graphics_mode.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "startup/startup.h"

void StartPlatform() {
  // The platform's facilities start on first use and open no window or audio device here;
  // what remains is the working folder, which is the one that holds the executable.
  EnterAppDir();
  // The registries, the sound lists, the tunables' registry and the font cache are lists
  // that exist, empty, before any code runs; of the class-level values only the desktop
  // size needs a step.
  OpenedGraphics::DeviceWidth = DesktopWidth();
  OpenedGraphics::DeviceHeight = DesktopHeight();
}
