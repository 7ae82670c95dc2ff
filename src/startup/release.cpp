#include "app/loading/loader.h"
#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/sound/global_snd.h"
#include "app/sound/sound_cues.h"
#include "app/system/settings.h"
#include "app/system/system_update.h"
#include "app/text/font_cache.h"
#include "app/text/text_styles.h"
#include "app/tunables/global_vars.h"
#include "effects/debris/board_effect.h"
#include "effects/particles/particle_package.h"
#include "framework/images/img.h"
#include "framework/input/mouse.h"
#include "framework/text/text_class.h"
#include "frontend/menu/credits.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "frontend/splash/loading_screen.h"
#include "frontend/windows/enter_name.h"
#include "frontend/windows/options.h"
#include "frontend/windows/pick_mode.h"
#include "frontend/windows/profiles.h"
#include "frontend/windows/scores.h"
#include "frontend/windows/yes_or_no.h"
#include "level/screen/level_values.h"
#include "match3/pieces/fantom.h"
#include "platform/graphics/decode_pool.h"
#include "startup/startup.h"
#include "story/story_objects.h"

void ReleaseProgramObjects() {
  ReleaseStoryObjects();
  ReleaseLevelObjects();
  CurrProfile = nullptr;
  StartMap = nullptr;
  LoadingScreen = nullptr;
  MainMenu = nullptr;
  Options = nullptr;
  Profiles = nullptr;
  EnterName = nullptr;
  YesOrNo = nullptr;
  Scores = nullptr;
  PickMode = nullptr;
  Credits = nullptr;
  TOrvelLogo::Images = {};
  Control::CurrScreen = nullptr;
  Control::Screens.Clear();
  Control::PopUps.Clear();
  ToLoadList = nullptr;
  StopDecodePool();
  StartLoadingCounter = kStartLoadingCounter;
  // The next run in this process loads its own profiles once its screens are set up.
  AreProfilesAllreadyLoaded = 0;
  LoadersList.Clear();
  AppLoadingScreen = nullptr;
  Crosser = nullptr;
  TCrosser::Circle = nullptr;
  TCrosser::Dark = nullptr;
  // Each run registers its tunables afresh; one left from the last run would take the
  // file's value where this run registers that name only after the file is applied.
  GlobalVars::RegisteredVariables.Clear();
  GlobalSnd::SoundsList.Clear();
  Settings::RestoreDefaults();
  GlobalSnd::CurrMusic = GlobalSnd::LastMusic = nullptr;
  MusicTurn = 1;  // the level tunes start over with the first
  GlobalSnd::CurrMusicChannel = GlobalSnd::LastMusicChannel = nullptr;
  GlobalSnd::AllSoundsList.Clear();
  BoardEffectsList.Clear();
  ChipFantomsList.Clear();
  DefaultParticlePackage = nullptr;
  PauseFont = nullptr;
  ReleaseTextStyles();
  ClassManager::CurrClass = nullptr;
  TMyFont::listaFontow.Clear();
  mouse = nullptr;
  imgTextures = nullptr;
  globalResourceList = nullptr;
}
