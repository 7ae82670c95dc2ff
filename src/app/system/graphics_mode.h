#pragma once

/// The graphics mode. The game is laid out on 1024 x 768 pixels, which sit in the middle of a
/// 1366 x 768 canvas used by full-width art. Full screen and the small window (on a desktop
/// narrower than 1366) scale the whole canvas into the screen with borders; the large window
/// is the canvas itself. Either way the layout's x 0 lies at canvas x 171, and mouse
/// coordinates are layout coordinates.
namespace OpenedGraphics {

extern int DeviceWidth;
extern int DeviceHeight;
extern int WindowWidth;
extern int WindowHeight;
extern int VirtualWidth;
extern int VirtualHeight;
extern int FullScreen;
extern int Stretched;
extern int SideBordersVisible;
extern int isInitialized;

inline int GetScreenWidth() {
  return VirtualWidth;
}
inline int GetScreenHeight() {
  return VirtualHeight;
}

}  // namespace OpenedGraphics

/// Opens full screen when the full-screen setting is 1, else the window (a value that is
/// neither 0 nor 1, from an edited settings file, opens the window too).
int InitGraphics();
int AppOpenGraphics_FullScreen();
int AppOpenGraphics_Windowed();
int AppOpenGraphics(int windowWidth, int windowHeight, int layoutWidth, int layoutHeight,
                    int fullScreen, int stretched);
/// Scale 1, rotation 0, alpha 1, alpha blending, white.
int DrawStandardSettings();
/// A black rectangle at that alpha, alpha-blended, unscaled and unrotated; the drawing state
/// is left so.
void DrawBlackRect(float x, float y, float width, float height, float alpha);
int GetGraphicsWidth();
int GetGraphicsHeight();
int SetFullViewPort();
int SetAppViewPort(int x, int y, int width, int height);
int SetAppViewPortEditor(int x, int y, int width, int height);
int GetAppViewPort(int& x, int& y, int& width, int& height);
int GetAppViewPortEditor(int& x, int& y, int& width, int& height);
int GraphicsSwitchFullScreen();
int GraphicsSwitchStretched();
int GraphicsInitialized();
