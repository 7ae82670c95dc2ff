/*
 * Runs the start-up steps in a fixed order, and on quitting saves the profiles and then the
 * options or settings.
 */
#include "app/loading/loader.h"
#include "app/scene/control.h"
#include "app/sound/global_snd.h"
#include "app/system/graphics_mode.h"
#include "app/system/settings.h"
#include "app/system/system_folders.h"
#include "app/tunables/global_vars.h"
#include "frontend/splash/splash.h"
#include "frontend/windows/options.h"
#include "frontend/windows/profiles.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "startup/startup.h"
#include "story/translator/dialog_translator.h"

void InitSequence() {
  // Seeding comes first, so that random numbers drawn by later steps vary with the clock.
  SeedRnd(static_cast<unsigned>(MilliSecs()));
  InitSystem();
  InitSettings();
  InitSoundManager();
  InitGraphics();
  TranslateDialogs();
  InitGlobalVars();
  ShowSplash();
  InitLoader();
  InitControl();
}

int SaveOnQuit() {
  if (Profiles) Profiles->Save();
  // Settings are saved directly only when there is no Options object.
  if (Options) {
    Options->Save();
  } else {
    Settings::Save();
  }
  return 0;
}
