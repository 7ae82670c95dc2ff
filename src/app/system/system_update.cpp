#include "app/system/system_update.h"

#include "app/scene/control.h"
#include "app/sound/global_snd.h"
#include "app/system/delta_time.h"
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

// The F4 hit is read every time, so a hit made without Alt is dropped rather than kept
// until a later Alt press (Alt+Tab, say) would turn it into a quit.
bool AltF4Hit() {
  const bool f4 = KeyHit(Key::F4) > 0;
  return f4 && (KeyDown(Key::LeftAlt) || KeyDown(Key::RightAlt));
}

void QuitOnRequest() {
  if (AppTerminate()) QuitProgram();
  if (AltF4Hit()) QuitProgram();
}

// White, alpha blending, no rotation, scale 1, opaque, in the pause font.
void PauseDrawingState() {
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(1);
  SetImageFont(PauseFont);
}

// The text centred on the layout, each half truncated to a whole pixel.
void DrawCentredText(const String& text) {
  const int halfWidth = TextWidth(text) / 2;
  const int halfHeight = TextHeight(text) / 2;
  DrawText(text, static_cast<float>(512 - halfWidth), static_cast<float>(384 - halfHeight));
}

}  // namespace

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
