#include "app/system/system_update.h"

#include "app/scene/control.h"
#include "app/sound/global_snd.h"
#include "app/system/delta_time.h"
#include "app/system/graphics_mode.h"
#include "framework/input/mouse.h"
#include "platform/core/failure.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"

std::shared_ptr<TImageFont> PauseFont;
String PausedText;
String LoadingText;
std::shared_ptr<TScreen> AppLoadingScreen;
std::function<void()> SaveOnQuitHook;

namespace {

// Alt+F4 is a chord: F4 is down while an Alt key is held. Only then is its hit read, so an F4
// hit without Alt stays for the screen that reads it, and a stray one left from long before
// never turns a later Alt press (Alt+Tab, say) into a quit, since F4 is no longer down then.
bool AltF4Hit() {
  return AltKeyHeld() && KeyDown(Key::F4) && KeyHit(Key::F4) > 0;
}

void QuitOnRequest() {
  if (AppTerminate()) QuitProgram();
  if (AltF4Hit()) QuitProgram();
}

// White, alpha blending, no rotation, scale 1, opaque, in the pause font.
void PauseDrawingState() {
  DrawStandardSettings();
  SetImageFont(PauseFont);
}

// The text centred on the layout, each half truncated to a whole pixel.
void DrawCentredText(const String& text) {
  const int halfWidth = TextWidth(text) / 2;
  const int halfHeight = TextHeight(text) / 2;
  DrawText(text, static_cast<float>(512 - halfWidth), static_cast<float>(384 - halfHeight));
}

}  // namespace

bool AltKeyHeld() {
  return KeyDown(Key::LeftAlt) || KeyDown(Key::RightAlt);
}

void QuitProgram() {
  if (SaveOnQuitHook) SaveOnQuitHook();
  EndProgram();
}

int UpdateSystem() {
  UpdateDelta();
  GlobalSnd::Update();
  mouse->update();
  AppMilliSecs();
  if (AppSuspended()) PauseScreen();
  QuitOnRequest();
  return 0;
}

int PauseScreen() {
  if (AppLoadingScreen && Control::CurrScreen == AppLoadingScreen) return 0;
  GlobalSnd::PauseAllSounds();
  for (;;) {
    Cls();
    PauseDrawingState();
    UpdateAppMillsecsPaused();
    UpdateDelta();
    DrawCentredText(PausedText);
    Flip();
    if (!AppSuspended()) {
      GlobalSnd::ResumeAllSounds();
      return 0;
    }
    QuitOnRequest();
  }
}

int DrawLoadingText() {
  Cls();
  PauseDrawingState();
  DrawCentredText(LoadingText);
  Flip();
  return 0;
}
