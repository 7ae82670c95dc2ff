#pragma once

/// Where the letterboxed canvas lies inside the virtual resolution, and whether the game runs
/// on the wide canvas. The graphics-mode code sets these when it opens a mode; the mouse
/// state reads them to turn the pointer into layout coordinates.

/// The canvas's top-left corner in virtual coordinates.
extern float AspectOriginX;
extern float AspectOriginY;

/// How far into the 1366-wide canvas the 1024-wide layout starts.
inline constexpr int kLayoutXOnCanvas = 171;

/// 1 while graphics run on the 1366-wide canvas, whose 1024-wide layout starts at
/// `kLayoutXOnCanvas`; else 0.
extern int isSpecialGraphicsOpen;

/// The pointer in virtual coordinates minus the canvas origin: 0 is the canvas's left (top)
/// edge.
float AspectMouseX();
float AspectMouseY();
