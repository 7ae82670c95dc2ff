#pragma once

#include "platform/core/string.h"

/// The graphics mode: the one window (or the full screen) that the game draws into, and the
/// mapping of drawing coordinates onto it. Drawing coordinates are virtual: the virtual
/// resolution stretches over the whole graphics area, the origin is added to every position
/// drawn, and the viewport (in virtual units) clips what is drawn. Opening another mode keeps
/// every loaded image and font; they are uploaded again to the new window. The flip shows the
/// frame and waits so that no more than 60 frames a second are shown, in every mode, by
/// sleeping rather than spinning.
struct TGraphicsModeRequest {
  int width = 1024;
  int height = 768;
  /// Full screen at the desktop's size; width and height are then ignored.
  bool fullScreen = false;
  int hertz = 60;
};

/// Opens (or replaces) the graphics mode. A platform without a display or without OpenGL 3.3
/// ends the program with a message that names the cause.
void Graphics(const TGraphicsModeRequest& request);
void Graphics(int width, int height, bool fullScreen);
void EndGraphics();
bool GraphicsOpen();

/// The graphics area in pixels.
int GraphicsWidth();
int GraphicsHeight();
/// The desktop's size in pixels (640 × 480 where no display can be asked).
int DesktopWidth();
int DesktopHeight();

/// The title of the window and of the message boxes.
void SetAppTitle(const String& title);
const String& GetAppTitle();
/// The window's icon, read from a picture file now and shown by every window opened after;
/// a missing or unreadable file leaves the window without one and changes nothing else.
void SetAppIcon(const String& path);

/// Shows the frame and paces to at most 60 frames a second.
void Flip();
/// Clears the viewport with the clear colour.
void Cls();
void SetClsColor(int red, int green, int blue);
void GetClsColor(int& red, int& green, int& blue);

void SetVirtualResolution(float width, float height);
float VirtualResolutionWidth();
float VirtualResolutionHeight();

/// The clipping rectangle in virtual units, independent of the origin.
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);

/// Added to every position that is drawn.
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);

/// The mouse in virtual coordinates (the origin is not subtracted).
float VirtualMouseX();
float VirtualMouseY();
void MoveVirtualMouse(float x, float y);

void ShowMouse();
void HideMouse();
