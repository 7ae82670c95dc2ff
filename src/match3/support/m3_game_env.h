#pragma once

#include "match3/support/m3_env.h"

/// The world of the running game: the application and system clocks, the frame delta, the
/// game's random numbers, the letterboxed mouse, the keyboard, the developer flags, the
/// console, message boxes, the graphics mode, the sound cues and the drawing layer. It is the
/// engine's environment unless another is installed.
class TM3GameEnv : public TM3Env {
 public:
  int AppMilliSecs() override;
  int SystemMilliSecs() override;
  float Delta() override;
  int Rand(int a, int b) override;
  float Rnd(float a, float b) override;
  float MouseX() override;
  float MouseY() override;
  int MouseLeftPressed() override;
  int MouseRightPressed() override;
  bool MouseLeftHolded() override;
  void MouseClear() override;
  bool CheatsMode() override;
  int KeyHit(M3Key key) override;
  void Print(const String& line) override;
  void MessageBox(const String& text) override;
  int GraphicsWidth() override;
  int GraphicsHeight() override;
  void PlayCue(M3Cue cue) override;
  TM3Canvas& Canvas() override;
};
