/*
 * Installs the chosen back end, the clock and a flip hook in the constructor, then lets Run call
 * the program. Each flip enters the hook, which counts the frame and calls the script; the
 * script's input goes straight into InputEvents. A run is cut short by throwing out of the hook
 * through the program's own frames, so the program must not swallow unknown exceptions.
 */
#include "support/rig.h"

#include "platform/core/clock.h"
#include "platform/core/failure.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "platform/input/input_events.h"

TRig::TRig(TRigOptions options) : options_(options) {
  std::unique_ptr<TDrawBackend> backend;
  switch (options_.drawing) {
    case TRigOptions::Drawing::None: {
      auto none = std::make_unique<TNullDrawBackend>();
      none->SetDesktopSize(options_.desktopWidth, options_.desktopHeight);
      backend = std::move(none);
      break;
    }
    case TRigOptions::Drawing::Recorded: {
      auto recording = std::make_unique<TRecordingDrawBackend>();
      recording->SetDesktopSize(options_.desktopWidth, options_.desktopHeight);
      // Kept as a plain pointer because ownership moves to the installed back end; it is valid
      // until the destructor replaces that back end.
      recording_ = recording.get();
      backend = std::move(recording);
      break;
    }
    case TRigOptions::Drawing::OpenGL:
      backend = MakeOpenGLDrawBackend();
      backend->SetFrameCapture(true);
      break;
  }
  UseDrawBackend(std::move(backend));
  if (options_.steppedClock) SetClock(std::make_unique<TSteppedClock>());
  InputEvents::ResetInput();
  SetFlipHook([this] {
    ++frame_;
    // The limit is tested before the script runs: with maxFrames 50 the script sees frames 1 to
    // 50, and the 51st flip throws.
    if (frame_ > options_.maxFrames) throw Stopped{};
    if (script_) script_(*this, frame_);
  });
}

TRig::~TRig() {
  // The hook captures this rig, so it goes first; graphics are closed while their back end is
  // still installed.
  SetFlipHook(nullptr);
  EndGraphics();
  UseDrawBackend(nullptr);
  SetClock(nullptr);
  InputEvents::ResetInput();
}

TRunOutcome TRig::Run(const std::function<void()>& program, Script script) {
  script_ = std::move(script);
  TRunOutcome outcome;
  try {
    program();
    outcome.end = TRunOutcome::End::Returned;
  } catch (const ProgramExit& exit) {
    outcome.end = TRunOutcome::End::Exited;
    outcome.status = exit.Status();
    outcome.message = exit.Cause();
  } catch (const Stopped&) {
    // Both kinds of stop throw the same type, and the count tells them apart: Stop at frame 50 of
    // 50 is StoppedByScript, while 51 is FrameLimit. The count is not reset, so a second Run on
    // the same rig continues it.
    outcome.end = frame_ > options_.maxFrames ? TRunOutcome::End::FrameLimit
                                              : TRunOutcome::End::StoppedByScript;
  }
  outcome.frames = frame_;
  script_ = nullptr;
  return outcome;
}

void TRig::Stop() {
  // Caught in Run, so this may be called only while a program is running there.
  throw Stopped{};
}

void TRig::Press(Key key) {
  InputEvents::PressKey(key);
}

void TRig::Release(Key key) {
  InputEvents::ReleaseKey(key);
}

void TRig::Tap(Key key) {
  InputEvents::PressKey(key);
  InputEvents::ReleaseKey(key);
}

void TRig::Type(const String& text) {
  for (char16_t unit : text.Units()) {
    if (unit == 13 || unit == '\n') {
      Tap(Key::Return);
      InputEvents::TypeChar(13);
    } else if (unit == 8) {
      Tap(Key::Backspace);
      InputEvents::TypeChar(8);
    } else {
      // Letter keys carry their upper-case codes: 'l' taps 'L' but is still typed as 'l'.
      // Characters outside letters, digits and space arrive without a key press.
      if (unit >= 'a' && unit <= 'z') Tap(static_cast<Key>(unit - 'a' + 'A'));
      if ((unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9') || unit == ' ') {
        Tap(static_cast<Key>(unit));
      }
      InputEvents::TypeChar(unit);
    }
  }
}

void TRig::MovePointer(int x, int y) {
  InputEvents::MovePointer(x, y);
}

void TRig::PressButton(int button) {
  InputEvents::PressButton(button);
}

void TRig::ReleaseButton(int button) {
  InputEvents::ReleaseButton(button);
}

void TRig::Click(int x, int y, int button) {
  // The pointer moves first so that the press happens at the new place.
  InputEvents::MovePointer(x, y);
  InputEvents::PressButton(button);
  InputEvents::ReleaseButton(button);
}

void TRig::Wheel(int steps) {
  InputEvents::Wheel(steps);
}

void TRig::LoseFocus() {
  InputEvents::FocusLost();
}

void TRig::GainFocus() {
  InputEvents::FocusGained();
}

void TRig::Minimise() {
  InputEvents::Minimised();
}

void TRig::Restore() {
  InputEvents::Restored();
}

void TRig::RequestQuit() {
  InputEvents::RequestQuit();
}

const std::vector<TDrawCall>& TRig::Calls() const {
  // Gives the other drawing modes an empty list that outlives the call, since a reference is
  // returned.
  static const std::vector<TDrawCall> none;
  return recording_ ? recording_->Calls() : none;
}

std::vector<TDrawCall> TRig::LastFrameCalls() const {
  const auto& calls = Calls();
  std::vector<TDrawCall> frame;
  int flips = 0;
  // Walks back from the newest call. Draws after the last flip are skipped, and the second flip
  // met ends the search: Flip, Cls, Rect, Flip gives Cls, Rect. Inserting at the front restores
  // the drawing order. With a single flip, everything before it is returned.
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->kind == TDrawCall::Kind::Flip) {
      if (++flips == 2) break;
      continue;
    }
    if (flips == 1) frame.insert(frame.begin(), *it);
  }
  return frame;
}

TPixmapPtr TRig::Screenshot() const {
  return CurrentDrawBackend().CapturedFrame();
}
