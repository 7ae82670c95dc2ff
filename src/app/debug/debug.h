#pragma once

#include "platform/core/string.h"

/// The developers' view of the running game: debug lines on the console while the debug
/// flag is on, and texts and point markers drawn in one of nine fixed colours with a black
/// outline, which leave the drawing colour as they found it. The saved colour is a single
/// slot, not a stack: each push overwrites it.
namespace DebugObject {
inline int r = 0;
inline int g = 0;
inline int b = 0;
}  // namespace DebugObject

/// On from start and never changed, so debug lines are always printed.
inline bool isDebugModeOn = true;

/// Writes "> " and the text as one console line.
void PrintDebug(const String& text);
void DrawDebugText(const String& text, int x, int y, int color);
void DrawDebugPoint(int x, int y, int color);
/// The palette entry 0 to 8 (white, red, green, blue, cyan, yellow, magenta, orange, sky
/// blue); another index leaves the colour as it is.
void SetDebugColor(int color);
void DebugPushColor();
void DebugPopColor();
