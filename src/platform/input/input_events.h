#pragma once

#include "platform/input/input.h"

/// What the outside world does to the input state. The platform's event pump turns window
/// events into these calls once a frame; a test script makes the same calls to play the game.
/// A frame boundary (EndInputFrame, at each event poll) is where a key that went down and up
/// within the frame finally reads as up.
namespace InputEvents {
void PressKey(Key key);
void ReleaseKey(Key key);
/// A typed character, as a code unit.
void TypeChar(int unit);
/// Presses a key and types its character (for keys that type one).
void TypeKey(Key key, int unit);
void PressButton(int button);
void ReleaseButton(int button);
/// The pointer in pixels of the graphics area.
void MovePointer(int x, int y);
void Wheel(int steps);
void FocusGained();
void FocusLost();
void Minimised();
void Restored();
void RequestQuit();
/// Called before a frame's events are applied: keys released during the last frame go up.
void BeginInputFrame();
/// Forgets all input, activation and quit state (between tests).
void ResetInput();
}  // namespace InputEvents
