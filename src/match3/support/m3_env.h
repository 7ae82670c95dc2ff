#pragma once

#include <memory>

#include "framework/core/frame_delta.h"
#include "platform/core/string.h"

#include "match3/support/m3_canvas.h"

/// The sound cues that the board plays; each names one game event.
enum class M3Cue {
  ChipFall,
  ChipLand,
  ChipDestroy,
  ChipBombDestroy,
  ChipCrossFireDestroy,
  ChipBurnDestroy,
  ChainBreak,
  ChestBreak,
  TileCrash,
  Swap,
  SwapMatch,
  PairReverse,
  BoardPowerUp,
  Bomb,
  Cross,
  Lightning,
};

/// The developer keys that the board's cheat step reads.
enum class M3Key { E, N, One, Two, Three };

/// The world the board lives in: its two clocks, the frame delta, random numbers, the pointer,
/// the developer keys, the console, message boxes, the graphics size, the sound cues and the
/// drawing surface. The engine asks only this object, so a board can run inside a test with a
/// stepped clock, a seeded generator and a scripted pointer; the game plugs in the real one.
class TM3Env {
 public:
  virtual ~TM3Env() = default;

  /// The application clock, in milliseconds; it stands still while the game is paused.
  virtual int AppMilliSecs() = 0;
  /// The system millisecond clock, which drives chip image animation and walker steps.
  virtual int SystemMilliSecs() = 0;
  /// The frame delta: 1 for one frame at 60 frames a second.
  virtual float Delta() = 0;
  /// A whole number from a to b, both ends included, in either order.
  virtual int Rand(int a, int b) = 0;
  /// A float from the lower end up to, not including, the upper end.
  virtual float Rnd(float a, float b) = 0;

  virtual float MouseX() = 0;
  virtual float MouseY() = 0;
  virtual int MouseLeftPressed() = 0;
  virtual int MouseRightPressed() = 0;
  virtual bool MouseLeftHolded() = 0;
  /// Forgets every press and hold and parks the pointer far off the board until the next
  /// pointer update.
  virtual void MouseClear() = 0;

  virtual bool CheatsMode() = 0;
  virtual int KeyHit(M3Key key) = 0;

  virtual void Print(const String& line) = 0;
  virtual void MessageBox(const String& text) = 0;
  virtual int GraphicsWidth() = 0;
  virtual int GraphicsHeight() = 0;
  virtual void PlayCue(M3Cue cue) = 0;
  virtual TM3Canvas& Canvas() = 0;
};

/// The environment in force; the game's own until another is installed.
TM3Env& M3Env();
/// Installs an environment (none restores the game's own); returns the one it replaces.
TM3Env* SetM3Env(TM3Env* env);

/// `StepTowards` on the board's clock: the frame delta is the environment's.
inline void M3StepTowards(float& value, float target, float up, float down) {
  StepTowards(value, target, up, down, M3Env().Delta());
}
