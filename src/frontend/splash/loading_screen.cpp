#include "frontend/splash/loading_screen.h"

#include <algorithm>

#include "app/loading/loader.h"
#include "app/motion/crosser.h"
#include "app/system/delta_time.h"
#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "framework/core/letterbox.h"
#include "framework/values/timing.h"
#include "frontend/menu/main_menu.h"
#include "platform/graphics/decode_pool.h"
#include "platform/graphics/draw.h"
#include "platform/system/files.h"

namespace {

constexpr float kFadeStep = 0.05f;

// Folders under the data folder; those under "local/" are the language's.
const char* const kLoadingFolders[] = {
    "gfx/gui/loading",
    "gfx/Match3",
    "gfx/gui/mainGame",
    "local/mainGame",
    "gfx/effects",
    "gfx/effects/Particles",
    "gfx/effects/Board",
    "gfx/effects/Lightning",
    "gfx/gui/MainMenu",
    "local/mainMenu",
    "gfx",
    "gfx/gui/MapScreen",
    "gfx/Map",
    "gfx/gui/summary",
    "local/BuyUpgrade",
    "local/EnterName",
    "gfx/gui/MapScreen/icons",
    "gfx/gui/credits",
    "gfx/Characters",
    "local/story",
    "local/options",
    "gfx/gui/options",
    "local/Profiles",
    "gfx/gui/Profiles",
    "gfx/gui/YesOrNo",
    "gfx/gui/Scores",
    "local/Summary",
    "gfx/gui/Lose",
    "local/inGameMenu",
    "gfx/gui",
    "gfx/gui/dialogs",
};

// Pictures in those folders that nothing loads while the game starts: the map editor's
// reference picture, as large as four screens, is read only when the editor opens.
const char* const kNotLoadedAtStart[] = {"gfx/Map/Ghost.jpg"};

}  // namespace

std::vector<String> LoadingPictureFiles() {
  // Both sides as they are on disk, whatever the case the paths are written in.
  std::vector<String> left;
  for (const char* file : kNotLoadedAtStart) left.push_back(ResolvePath(bDir + file));
  std::vector<String> files;
  const String local = "local/";
  for (const char* folder : kLoadingFolders) {
    String path = folder;
    if (path.StartsWith(local)) path = local + Lang + "/gfx/" + path.Mid(local.Length());
    for (auto& file : PictureFilesIn(bDir + path)) {
      if (std::find(left.begin(), left.end(), file) == left.end()) files.push_back(std::move(file));
    }
  }
  return files;
}

std::shared_ptr<TLoadingScreen> CreateLoadingScreen() {
  auto screen = std::make_shared<TLoadingScreen>();
  screen->Init(-1, "LoadingScreen", false);
  return screen;
}

void TLoadingScreen::OnSetup() {
  ShownAfterLoading = MainMenu.get();
  Back = LoadImage(bDir + "gfx/gui/loading/back.jpg");
  BarPanel = LoadImage(bDir + "gfx/gui/loading/LoadingBarBG.png");
  Bar = LoadImage(bDir + "gfx/gui/loading/Bar.png");
  if (BarPanel) MidHandleImage(BarPanel);
}

void TLoadingScreen::OnLeave() {
  Back = nullptr;
  BarPanel = nullptr;
  Bar = nullptr;
}

void TLoadingScreen::OnDraw() {
  if (ByloStart == 0) {
    PrepareDelta();
    ByloStart = 1;
  }
  if (Back) DrawImage(Back, -kLayoutXOnCanvas, 0);
  if (BarPanel) DrawImage(BarPanel, 512, static_cast<float>(768 - ImageHeight(BarPanel) / 2));
  if (Bar) {
    const float width = LoaderPer() * static_cast<float>(ImageWidth(Bar));
    const float height = static_cast<float>(ImageHeight(Bar));
    DrawSubImageRect(Bar, 341, 699, width, height, 0, 0, width, height);
  }
  SetColor(0, 0, 0);
  SetAlpha(Fade);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetScale(1, 1);
  DrawRect(-kLayoutXOnCanvas, 0, 1366, 768);
  SetColor(255, 255, 255);
  SetAlpha(1);
  Fade = MoveTowards(Fade, 0, kFadeStep, -1);
}

void TLoadingScreen::OnUpdate() {
  if (Fade != 0) return;
  if (LoadNextLoader() != 0 && MainMenu) {
    // Loading is over: no decoded picture waits for it any longer.
    DropPrefetchedPixmaps();
    CrossToScreen(MainMenu, nullptr);
  }
}
