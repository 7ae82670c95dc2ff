#pragma once

#include <memory>

#include "platform/core/list.h"
#include "platform/core/string.h"

class TScreen;
class TPopUp;

/// The controller that runs the program once start-up is over: the registries of every
/// screen and window made at start, the one current screen, and the main loop, each pass of
/// which is one frame of update, draw and input. While a window is shown over the current
/// screen, input goes to the topmost window alone, and to nothing while that window is
/// locked. Switching the current screen runs no hook by itself; entering and leaving happen
/// through PrepareScreen, which the screen transition calls at its midpoint. The loop never
/// returns: the program ends inside the frame's system update.
namespace Control {

/// The frame rate that the developer speed key switches the frame timer to.
inline int SpeedFPS = 120;
inline std::shared_ptr<TScreen> CurrScreen;
/// Registered screens and windows, in registration order; nothing removes an entry.
inline TList<TScreen> Screens;
inline TList<TPopUp> PopUps;

/// Loads the pause font and texts and registers the speed tunable.
void Setup();
void DrawDebugInfo();
void Draw();
void Update();
void Interface();
void FlipScreen();
[[noreturn]] void MainLoop();
/// Leaves the current screen and prepares `screen`, without making it current.
void PrepareScreen(const std::shared_ptr<TScreen>& screen);
std::shared_ptr<TScreen> GetScreenByName(const String& name);
void SetCurrScreen(const std::shared_ptr<TScreen>& screen);
void SetCurrScreenInstantly(const std::shared_ptr<TScreen>& screen);
void SetCurrPopUp(TPopUp& popup);
void SetStartScreen(const std::shared_ptr<TScreen>& screen);
void AddScreen(const std::shared_ptr<TScreen>& screen);
void AddPopUp(const std::shared_ptr<TPopUp>& popup);

}  // namespace Control

/// Control::Setup, then the main loop.
[[noreturn]] void InitControl();
void ShowPopUp(TPopUp& popup);
void SetScreen(const std::shared_ptr<TScreen>& screen);
std::shared_ptr<TScreen> GetScreen(const String& name);
void Pause();
bool isPopUpVisible(const TPopUp& popup);
/// A last-resort error display: closes graphics, shows the pointer, then the message.
void HandleGeneralError(const String& error);
