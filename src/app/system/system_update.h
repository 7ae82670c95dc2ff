#pragma once

#include <functional>
#include <memory>

#include "platform/core/string.h"
#include "platform/graphics/font.h"

class TScreen;

/// The font and texts of the pause screen and of the loading text; the controller's set-up
/// loads them.
extern std::shared_ptr<TImageFont> PauseFont;
extern String PausedText;
extern String LoadingText;

/// The loading screen as the core knows it (the same object as the front end's loading
/// screen): the game never pauses while it is current, and the loading list sets it up.
extern std::shared_ptr<TScreen> AppLoadingScreen;

/// What quitting saves (the profiles, then the settings); start-up plugs it in.
extern std::function<void()> SaveOnQuitHook;

/// Saves through `SaveOnQuitHook` and ends the program from inside the frame.
[[noreturn]] void QuitProgram();

/// An Alt key is held: an F4 hit then belongs to Alt+F4, which quits, and no screen takes it.
bool AltKeyHeld();

/// The frame's system work: delta, sound manager, mouse, application clock, the pause screen
/// while the application is inactive, and quitting on a quit request or Alt+F4.
int UpdateSystem();
/// Holds the game in the pause loop until the application is active again.
int PauseScreen();
/// One frame with the loading text in the middle of the layout.
int DrawLoadingText();
