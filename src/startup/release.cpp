#include "app/loading/loader.h"
#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/sound/global_snd.h"
#include "app/system/system_update.h"
#include "app/text/font_cache.h"
#include "app/text/text_styles.h"
#include "effects/debris/board_effect.h"
#include "effects/particles/particle_package.h"
#include "framework/images/img.h"
#include "framework/input/mouse.h"
#include "framework/text/text_class.h"
#include "match3/pieces/fantom.h"
#include "startup/startup.h"

void ReleaseProgramObjects() {
  Control::CurrScreen = nullptr;
  Control::Screens.Clear();
  Control::PopUps.Clear();
  ToLoadList = nullptr;
  LoadersList.Clear();
  AppLoadingScreen = nullptr;
  Crosser = nullptr;
  TCrosser::Circle = nullptr;
  TCrosser::Dark = nullptr;
  GlobalSnd::SoundsList.Clear();
  GlobalSnd::CurrMusic = GlobalSnd::LastMusic = nullptr;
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
