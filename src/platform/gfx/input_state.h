#pragma once

#include <deque>

#include "platform/input/input.h"

namespace gfx {

/// Everything the input layer knows: each key and button, the typed characters, the pointer,
/// the wheel, the window's activation and the quit request.
struct TInputState {
  /// A key or a button.
  struct TSwitch {
    int hits = 0;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasePending = false;
    void Press();
    void Release();
    void NextFrame();
    void Flush();
  };
  static constexpr int kButtons = 8;

  TSwitch keys[kKeyCount];
  TSwitch buttons[kButtons];
  std::deque<int> chars;
  int mouseX = 0, mouseY = 0;
  int wheel = 0;
  bool focused = false;
  bool hadFocus = false;
  bool minimised = false;
  bool quitRequested = false;
  /// A frame was shown since the last events were taken.
  bool frameBoundary = true;
};

TInputState& Input();

}  // namespace gfx
