/*
 * Loads the pause font, the localised texts and one tunable, then runs an endless loop that
 * updates, draws, pauses while the app is suspended and calls Interface, so InitControl does not
 * return to its caller.
 */
#include "app/scene/control.h"

#include "app/scene/screen.h"
#include "app/system/delta_time.h"
#include "app/system/language.h"
#include "app/system/markers.h"
#include "app/system/system_update.h"
#include "app/text/font_cache.h"
#include "app/tunables/global_vars.h"
#include "framework/core/data_folder.h"
#include "platform/input/input.h"
#include "platform/system/files.h"

namespace Control {

namespace {
constexpr float kNormalFps = 60;

String LoadTrimmedText(const String& path) {
  return LoadText(path).Trim();
}
}  // namespace

void Setup() {
  PauseFont = myLoadImageFont(bDir + "Gfx/font.ttf", 32);
  PausedText = LoadTrimmedText(bDir + "Local/" + Lang + "/Txt/Pause.txt");
  LoadingText = LoadTrimmedText(bDir + "Local/" + Lang + "/Txt/LoadingText.txt");
  Register_IntVar(SpeedFPS, "SpeedFPS");
}

void DrawDebugInfo() {}

void MainLoop() {
  for (;;) {
    Update();
    Draw();
    if (AppSuspended()) Pause();
    Interface();
  }
}

void Update() {
  UpdateSystem();
  // The screen may hand the frame to another one inside its own update.
  if (const auto screen = CurrScreen) screen->Update();
  // The key toggles by comparing the present rate with SpeedFPS: if SpeedFPS is 120, a press at 60
  // sets 120 and the next press sets 60 again.
  if (CheatsMode && KeyHit(Key::Equals)) {
    deltaTime->SetFPS(deltaTime->dFps == static_cast<float>(SpeedFPS)
                          ? kNormalFps
                          : static_cast<float>(SpeedFPS));
  }
}

}  // namespace Control

void InitControl() {
  Control::Setup();
  Control::MainLoop();
}
