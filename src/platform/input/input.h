#pragma once

/// Polled input. A hit is counted when a key or button goes down and stays counted until it
/// is read (reading returns the count and clears it) or flushed. A key or button that went
/// down and up again inside one frame still reads as down until the next frame's events are
/// taken, so a quick tap is never missed. Flushing drops the counts and the typed characters;
/// flushing the mouse drops the buttons' held state too, while a held key stays down.
/// Events are taken from the platform once per frame, at the flip, or by PollSystem.
///
/// Keys carry the numbers of the common virtual-key codes (Escape 27, Return 13, A 65).
enum class Key : int {
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  PageUp = 33,
  PageDown = 34,
  End = 35,
  Home = 36,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Insert = 45,
  Delete = 46,
  Num0 = 48,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  A = 65,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Pad0 = 96,
  Pad1,
  Pad2,
  Pad3,
  Pad4,
  Pad5,
  Pad6,
  Pad7,
  Pad8,
  Pad9,
  PadMultiply = 106,
  PadAdd = 107,
  PadEnter = 108,
  PadSubtract = 109,
  PadDecimal = 110,
  PadDivide = 111,
  F1 = 112,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LeftShift = 160,
  RightShift = 161,
  LeftControl = 162,
  RightControl = 163,
  LeftAlt = 164,
  RightAlt = 165,
  Semicolon = 186,
  Equals = 187,
  Comma = 188,
  Minus = 189,
  Period = 190,
  Slash = 191,
  Tilde = 192,
  OpenBracket = 219,
  Backslash = 220,
  CloseBracket = 221,
  Quote = 222,
};
inline constexpr int kKeyCount = 256;

/// Mouse buttons as numbered here: 1 left, 2 right, 3 middle.
inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 3;

/// How often the key went down since it was last read; reading clears the count.
int KeyHit(Key key);
bool KeyDown(Key key);
/// The next typed character (a code unit; backspace 8 and Return 13 included), or 0.
int GetChar();
/// Drops the pending key hits and typed characters; a key held down stays down.
void FlushKeys();

int MouseHit(int button);
bool MouseDown(int button);
/// The pointer in pixels of the graphics area.
int MouseX();
int MouseY();
/// The wheel's position: +1 for each step away from the user.
int MouseZ();
/// Drops the pending button hits and the held state: a button held now reads as up until it
/// is pressed again, so the press that opened a window or entered a screen cannot click
/// whatever of the new one lies under the pointer at its release.
void FlushMouse();

/// Takes the platform's pending events into the input state.
void PollSystem();
/// True while the window has lost the focus or is minimised, after it had the focus once.
bool AppSuspended();
/// True once for each quit request (closing the window, SIGTERM, SIGINT); reading consumes it.
bool AppTerminate();
