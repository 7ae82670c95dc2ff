#include "frontend/splash/loading_screen.h"

#include "app/loading/loader.h"
#include "app/motion/crosser.h"
#include "app/system/delta_time.h"
#include "framework/core/data_folder.h"
#include "framework/values/timing.h"
#include "frontend/menu/main_menu.h"
#include "platform/graphics/draw.h"

namespace {

constexpr float kFadeStep = 0.05f;

}  // namespace

std::shared_ptr<TLoadingScreen> CreateLoadingScreen() {
  auto screen = std::make_shared<TLoadingScreen>();
  screen->Init(-1, "LoadingScreen", false);
  return screen;
}

void TLoadingScreen::OnSetup() {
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
  if (Back) DrawImage(Back, -171, 0);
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
  DrawRect(-171, 0, 1366, 768);
  SetColor(255, 255, 255);
  SetAlpha(1);
  Fade = MoveTowards(Fade, 0, kFadeStep, -1);
}

void TLoadingScreen::OnUpdate() {
  if (Fade != 0) return;
  if (LoadNextLoader() != 0 && MainMenu) CrossToScreen(MainMenu, nullptr);
}
