#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/string.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/pixmap.h"
#include "platform/input/input.h"

/// How the rig runs the program: which drawing back end, which clock, and the desktop that the
/// program is told about.
struct TRigOptions {
  enum class Drawing { None, Recorded, OpenGL };
  Drawing drawing = Drawing::None;
  /// The stepped clock advances 1/60 s at each flip and never sleeps; the real one paces.
  bool steppedClock = true;
  int desktopWidth = 1366;
  int desktopHeight = 768;
  /// The run is stopped after this many flips, so a program that never ends fails its test.
  int maxFrames = 100000;
};

/// How a run ended: the program returned, quit or failed (its status and message), or the
/// script stopped it, or it ran past the frame limit.
struct TRunOutcome {
  enum class End { Returned, Exited, StoppedByScript, FrameLimit };
  End end = End::Returned;
  int status = 0;
  String message;
  int frames = 0;
};

/// The test rig: runs a program (the game from its start-up, or any loop that flips) with a
/// per-frame script that runs at each flip, under the stepped clock, with scripted input and
/// with no drawing, recorded drawing or offscreen OpenGL. The script sees the frame just shown
/// and feeds the input that the next frame reads. Ending the program by any means unwinds to
/// the rig, which reports the status and the message. The rig puts the real clock, back end
/// and input back when it is destroyed.
class TRig {
 public:
  using Script = std::function<void(TRig& rig, int frame)>;

  explicit TRig(TRigOptions options = {});
  ~TRig();
  TRig(const TRig&) = delete;
  TRig& operator=(const TRig&) = delete;

  TRunOutcome Run(const std::function<void()>& program, Script script = nullptr);

  /// The number of flips so far.
  int Frame() const { return frame_; }
  /// Ends the run from the script.
  [[noreturn]] void Stop();

  // Scripted input, in pixels of the graphics area for the pointer.
  void Press(Key key);
  void Release(Key key);
  /// Down and up within one frame.
  void Tap(Key key);
  /// Types the text as characters; Return and backspace press their keys too.
  void Type(const String& text);
  void MovePointer(int x, int y);
  void PressButton(int button = kMouseLeft);
  void ReleaseButton(int button = kMouseLeft);
  /// Moves there and clicks, down and up within one frame.
  void Click(int x, int y, int button = kMouseLeft);
  void Wheel(int steps);
  void LoseFocus();
  void GainFocus();
  void Minimise();
  void Restore();
  void RequestQuit();

  /// The drawing calls recorded so far (recorded drawing only).
  const std::vector<TDrawCall>& Calls() const;
  /// The calls of the last shown frame: those between the last two flips.
  std::vector<TDrawCall> LastFrameCalls() const;
  /// The frame last shown (OpenGL only; none before the first flip and for the other back
  /// ends).
  TPixmapPtr Screenshot() const;

 private:
  struct Stopped {};
  TRigOptions options_;
  TRecordingDrawBackend* recording_ = nullptr;
  Script script_;
  int frame_ = 0;
};
