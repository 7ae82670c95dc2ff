#include "app/scene/control.h"

#include "app/debug/debug.h"
#include "app/scene/pop_up.h"
#include "app/scene/screen.h"
#include "app/system/graphics_mode.h"
#include "app/system/letterbox.h"
#include "framework/core/letterbox.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "platform/input/input.h"
#include "platform/system/message_box.h"

namespace Control {

namespace {
constexpr float kCanvasWidth = 1366;
constexpr float kCanvasBottomRow = 767;
constexpr float kBandHeight = 8;
}  // namespace

void Draw() {
  Cls();
  DrawStandardSettings();
  if (const auto screen = CurrScreen) {
    // What a screen draws, with the windows over it, is marked as that screen's.
    SetImageDrawScope(screen.get());
    screen->Draw();
    SetImageDrawScope(nullptr);
  } else {
    DrawDebugText("NO CURR SCREEN SET!", 10, 10, 0);
  }
  FlipScreen();
}

void FlipScreen() {
  // A black band over the bottom pixel row of the whole canvas, over everything drawn.
  DrawBlackRect(-kLayoutXOnCanvas, kCanvasBottomRow, kCanvasWidth, kBandHeight, 1);
  SetAspectOrigin(isSpecialGraphicsOpen ? kLayoutXOnCanvas : 0, 0);
  Flip();
}

void Interface() {
  const auto screen = CurrScreen;
  if (!screen) return;
  if (!screen->ShowedPopUps.IsEmpty()) {
    const auto top = screen->ShowedPopUps.Last();
    if (!top->isLocked) top->Interface();
    return;
  }
  screen->Interface();
}

void PrepareScreen(const std::shared_ptr<TScreen>& screen) {
  FlushKeys();
  FlushMouse();
  if (screen) screen->ClearButtons();
  if (const auto current = CurrScreen) current->Leave();
  // The screen left is drawn no more. Every picture gives its place back and the room is
  // fitted to what stays before the entered screen's pictures come (those it loads as it is
  // set up, and from their files those it drew when shown before): the pages of the two
  // screens are never held at once, and the pictures that both draw, packed anew, do not keep
  // places scattered among those of the screen left.
  RepackImagePages();
  if (screen) {
    const void* scope = SetImageDrawScope(screen.get());
    screen->Prepare();
    screen->Calculate();
    SetImageDrawScope(scope);
  }
  // After the set-up, so that the pictures it loads take their places with those that come
  // back and the room grows once.
  RestoreImagesOf(screen.get());
  GiveBackImagePages();
}

std::shared_ptr<TScreen> GetScreenByName(const String& name) {
  const String wanted = name.Upper();
  for (const auto& screen : Screens) {
    if (screen->Name.Upper() == wanted) return screen;
  }
  return nullptr;
}

void SetCurrScreen(const std::shared_ptr<TScreen>& screen) {
  FlushKeys();
  FlushMouse();
  PrepareScreen(screen);
  SetCurrScreenInstantly(screen);
}

void SetCurrScreenInstantly(const std::shared_ptr<TScreen>& screen) {
  CurrScreen = screen;
}

void SetCurrPopUp(TPopUp& popup) {
  if (const auto screen = CurrScreen) screen->ShowPopUpOnScreen(popup);
}

void SetStartScreen(const std::shared_ptr<TScreen>& screen) {
  SetCurrScreenInstantly(screen);
}

void AddScreen(const std::shared_ptr<TScreen>& screen) {
  Screens.AddLast(screen);
}

void AddPopUp(const std::shared_ptr<TPopUp>& popup) {
  PopUps.AddLast(popup);
}

}  // namespace Control

void ShowPopUp(TPopUp& popup) {
  Control::SetCurrPopUp(popup);
}

void SetScreen(const std::shared_ptr<TScreen>& screen) {
  Control::SetCurrScreenInstantly(screen);
}

std::shared_ptr<TScreen> GetScreen(const String& name) {
  return Control::GetScreenByName(name);
}

void Pause() {}

bool isPopUpVisible(const TPopUp& popup) {
  const auto screen = Control::CurrScreen;
  if (!screen) return false;
  for (const auto& shown : screen->ShowedPopUps) {
    if (shown.get() == &popup) return true;
  }
  return false;
}

void HandleGeneralError(const String& error) {
  EndGraphics();
  ShowMouse();
  Notify(error);
}
