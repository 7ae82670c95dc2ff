#include "app/debug/debug.h"
#include "app/loading/loader.h"
#include "app/motion/crosser.h"
#include "app/sound/global_snd.h"
#include "app/system/delta_time.h"
#include "app/system/language.h"
#include "app/system/markers.h"
#include "app/system/system_folders.h"
#include "app/text/text_styles.h"
#include "effects/particles/particle_package.h"
#include "framework/animation/raster_anim.h"
#include "framework/core/data_folder.h"
#include "framework/images/img.h"
#include "framework/input/mouse.h"
#include "platform/graphics/graphics.h"
#include "startup/startup.h"

void MakeProgramObjects() {
  bDir = GetAppFolder();
  CheatsMode = MarkerFlag("Cheats.txt");
  SoundsAreOff = MarkerFlag("NoSound.txt");
  ToLoadList = std::make_unique<TList<TScreen>>();
  deltaTime = TDeltaTime::Make();
  deltaTime->SetFPS(60);
  imgTextures = std::make_shared<TList<TImgTexture>>();
  mouse = std::make_shared<TMouse>();
  globalResourceList = std::make_shared<TList<TProgramRes>>();
  TRasterAnim::RasterAnimsList = std::make_shared<TList<TRasterAnim>>();
  DefaultParticlePackage = CreateParticlePackage(1500);
  // The fonts load here, from the data folder, before any window exists.
  BuildTextStyles();
  MakeScreens();
  isDebugModeOn = true;
  DataFolder = "Velmora";
  ReadLanguage();
  // The window shows the title from when it opens; a line break at its end is not shown.
  SetAppTitle(AppTitle.Trim());
  SetAppIcon(bDir + "gfx/icon/Icon128.png");
}
