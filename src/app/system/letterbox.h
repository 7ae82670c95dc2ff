#pragma once

// The canvas origin, `isSpecialGraphicsOpen` and the letterboxed mouse live with the mouse state.
#include "framework/core/letterbox.h"

/// Fits a canvas of fixed size into whatever the graphics area is, keeping its shape: the
/// virtual resolution is chosen so that the canvas fills the area in one direction and is
/// centred in the other. Mode 0 is plain (the canvas is the virtual resolution); any other
/// mode letterboxes, flag 1 clears the borders and clips drawing to the canvas, flag 4 keeps
/// the scale whole and at least 1 and the origin on whole pixels. A mode of exactly 1 keeps
/// the mode stored before.
namespace Letterbox {
inline constexpr int kClipBorders = 1;
inline constexpr int kWholeScale = 4;
}  // namespace Letterbox

extern float AspectWidth;
extern float AspectHeight;
extern int AspectMode;
extern int AspectBorderRed;
extern int AspectBorderGreen;
extern int AspectBorderBlue;

int SetAspectResolution(float width, float height, int mode);
int SetAspectColor(int red, int green, int blue);
/// Clears the frame: with flag 1 the whole area in the border colour, then the canvas.
int AspectCls();
int SwitchAspectMode(int mode);
/// The drawing origin becomes (x, y) in canvas coordinates.
int SetAspectOrigin(float x, float y);
int GetAspectOrigin(float& x, float& y);
/// The viewport becomes the rectangle in canvas coordinates, clipped to the canvas.
int SetAspectViewport(int x, int y, int width, int height);
int GetAspectViewport(int& x, int& y, int& width, int& height);
int MoveAspectMouse(float x, float y);
float AspectResolutionWidth();
float AspectResolutionHeight();
