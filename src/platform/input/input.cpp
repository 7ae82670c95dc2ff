/*
 * Keeps one shared input state that platform events write and the game polls. The InputEvents
 * functions record presses, characters, pointer moves and focus changes, and the polling functions
 * read them, some consuming what they return. PollSystem ties the two together: it closes the
 * previous input frame if one has ended, then pumps new events. Keys and buttons share one switch
 * type, which counts hits apart from the held state.
 */
#include "platform/input/input.h"

#include <deque>

#include "platform/core/failure.h"
#include "platform/gfx/input_state.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input_events.h"

namespace gfx {

TInputState& Input() {
  static TInputState state;
  return state;
}

// A repeated press while the key is held adds no hit. Press, release, press within one frame gives
// 2 hits, and the second press cancels the pending release, so the key stays down.
void TInputState::TSwitch::Press() {
  // A press after a release in the same frame is a new press: two quick clicks in one long
  // frame are two hits.
  if (!down || releasePending) ++hits;
  down = true;
  pressedThisFrame = true;
  releasePending = false;
}

// A release without a press is ignored, as happens when FlushMouse cleared a button still held.
void TInputState::TSwitch::Release() {
  if (!down) return;
  // A tap that began in this frame still reads as down until the next frame.
  if (pressedThisFrame) {
    releasePending = true;
  } else {
    down = false;
  }
}

// The pending release must be applied before its flag is cleared, or a tapped key would stay down.
void TInputState::TSwitch::NextFrame() {
  if (releasePending) down = false;
  releasePending = false;
  pressedThisFrame = false;
}

void TInputState::TSwitch::Flush() {
  *this = TSwitch{};
}

}  // namespace gfx

using gfx::Input;

namespace {

// Null for code 0 and for codes of 256 or more, so callers treat unknown keys as never pressed.
gfx::TInputState::TSwitch* KeySwitch(Key key) {
  const int code = static_cast<int>(key);
  if (code <= 0 || code >= kKeyCount) return nullptr;
  return &Input().keys[code];
}

gfx::TInputState::TSwitch* ButtonSwitch(int button) {
  if (button < 1 || button >= gfx::TInputState::kButtons) return nullptr;
  return &Input().buttons[button];
}

}  // namespace

int KeyHit(Key key) {
  auto* state = KeySwitch(key);
  if (!state) return 0;
  const int hits = state->hits;
  state->hits = 0;
  return hits;
}

bool KeyDown(Key key) {
  const auto* state = KeySwitch(key);
  return state && state->down;
}

// 0 can only mean an empty queue, since TypeChar refuses to store it.
int GetChar() {
  auto& chars = Input().chars;
  if (chars.empty()) return 0;
  const int unit = chars.front();
  chars.pop_front();
  return unit;
}

void FlushKeys() {
  // A key held down stays down: its release is still to come, and a held Alt must still
  // make Alt+F4 after a window opened.
  for (auto& key : Input().keys) key.hits = 0;
  Input().chars.clear();
}

int MouseHit(int button) {
  auto* state = ButtonSwitch(button);
  if (!state) return 0;
  const int hits = state->hits;
  state->hits = 0;
  return hits;
}

bool MouseDown(int button) {
  const auto* state = ButtonSwitch(button);
  return state && state->down;
}

int MouseX() {
  return Input().mouseX;
}

int MouseY() {
  return Input().mouseY;
}

int MouseZ() {
  return Input().wheel;
}

// The pointer position and the wheel count are left as they are.
void FlushMouse() {
  for (auto& button : Input().buttons) button.Flush();
}

void PollSystem() {
  auto& input = Input();
  // Must come before the pump: BeginInputFrame clears the mark of a fresh press, so running it
  // afterwards would let a quick tap be over before anyone saw it down. Further polls before the
  // next boundary add to the same input frame.
  if (input.frameBoundary) {
    InputEvents::BeginInputFrame();
    input.frameBoundary = false;
  }
  gfx::Renderer().Backend().PumpEvents();
  if (TakeSignalQuit()) InputEvents::RequestQuit();
}

// Lack of focus counts only after the first FocusGained, so a window still starting up is not
// suspended; being minimised counts at once.
bool AppSuspended() {
  const auto& input = Input();
  return input.minimised || (input.hadFocus && !input.focused);
}

// The request is a flag, not a count: two requests before one read give true once.
bool AppTerminate() {
  auto& input = Input();
  const bool asked = input.quitRequested;
  input.quitRequested = false;
  return asked;
}

namespace InputEvents {

void PressKey(Key key) {
  if (auto* state = KeySwitch(key)) state->Press();
}

void ReleaseKey(Key key) {
  if (auto* state = KeySwitch(key)) state->Release();
}

void TypeChar(int unit) {
  if (unit > 0 && unit < 0x10000) Input().chars.push_back(unit);
}

// The character is queued even when the key has no switch; a unit of 0 gives the press alone.
void TypeKey(Key key, int unit) {
  PressKey(key);
  TypeChar(unit);
}

void PressButton(int button) {
  if (auto* state = ButtonSwitch(button)) state->Press();
}

void ReleaseButton(int button) {
  if (auto* state = ButtonSwitch(button)) state->Release();
}

void MovePointer(int x, int y) {
  Input().mouseX = x;
  Input().mouseY = y;
}

void Wheel(int steps) {
  Input().wheel += steps;
}

void FocusGained() {
  Input().focused = true;
  Input().hadFocus = true;
}

void FocusLost() {
  Input().focused = false;
}

void Minimised() {
  Input().minimised = true;
}

void Restored() {
  Input().minimised = false;
}

void RequestQuit() {
  Input().quitRequested = true;
}

void BeginInputFrame() {
  for (auto& key : Input().keys) key.NextFrame();
  for (auto& button : Input().buttons) button.NextFrame();
}

// Unlike the flushes, this also resets the wheel, pointer, focus history and any pending quit.
void ResetInput() {
  Input() = gfx::TInputState{};
}

}  // namespace InputEvents
