#include "app/loading/loader.h"
#include "app/scene/control.h"
#include "app/sound/global_snd.h"
#include "app/system/graphics_mode.h"
#include "app/system/settings.h"
#include "app/system/system_folders.h"
#include "app/tunables/global_vars.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "startup/startup.h"

void InitSequence() {
  SeedRnd(static_cast<unsigned>(MilliSecs()));
  InitSystem();
  InitSettings();
  InitSoundManager();
  InitGraphics();
  InitGlobalVars();
  InitLoader();
  InitControl();
}

int SaveOnQuit() {
  Settings::Save();
  return 0;
}
