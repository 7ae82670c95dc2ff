/*
 * Translates SDL window events into calls on InputEvents, which holds the resulting input state;
 * nothing is kept here between events. HandleEvent takes one event at a time and dispatches on its
 * type, using the helpers above it to map key codes, button numbers, text and pointer positions. A
 * key press can give two results: a key going down and, for a few control keys, a typed character.
 * Other characters come in through SDL's separate text events.
 */
#include "platform/gfx/sdl_events.h"

#include <string_view>

#include "platform/core/string.h"
#include "platform/input/input_events.h"

namespace gfx {
namespace {

// Ranges work by offset because SDL numbers these keys consecutively: SDLK_c is two past SDLK_a,
// so it gives 'A' + 2, which is 'C'. Keypad 0 needs its own case, since SDL places it after keypad
// 9. A result of 0 means no key, and HandleEvent then presses or releases nothing.
Key KeyFromSdl(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>('A' + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>('0' + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  }
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
    return static_cast<Key>(static_cast<int>(Key::Pad1) + (code - SDLK_KP_1));
  }
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_PAUSE:
      return Key::Pause;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_END:
      return Key::End;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_UP:
      return Key::Up;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_KP_0:
      return Key::Pad0;
    case SDLK_KP_MULTIPLY:
      return Key::PadMultiply;
    case SDLK_KP_PLUS:
      return Key::PadAdd;
    case SDLK_KP_MINUS:
      return Key::PadSubtract;
    case SDLK_KP_PERIOD:
      return Key::PadDecimal;
    case SDLK_KP_DIVIDE:
      return Key::PadDivide;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_SEMICOLON:
      return Key::Semicolon;
    case SDLK_EQUALS:
      return Key::Equals;
    case SDLK_COMMA:
      return Key::Comma;
    case SDLK_MINUS:
      return Key::Minus;
    case SDLK_PERIOD:
      return Key::Period;
    case SDLK_SLASH:
      return Key::Slash;
    case SDLK_BACKQUOTE:
      return Key::Tilde;
    case SDLK_LEFTBRACKET:
      return Key::OpenBracket;
    case SDLK_BACKSLASH:
      return Key::Backslash;
    case SDLK_RIGHTBRACKET:
      return Key::CloseBracket;
    case SDLK_QUOTE:
      return Key::Quote;
    default:
      return static_cast<Key>(0);
  }
}

/// The characters that keys type but text input leaves out.
int ControlChar(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    default:
      return 0;
  }
}

// SDL counts the middle button as 2 and the right one as 3, so these two trade places here.
// Further buttons keep SDL's number, from 4 up.
int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return button;
  }
}

// One text event may hold several characters, so its units are passed on one by one in their
// order.
void TypeUtf8(const char* text) {
  const String typed{std::string_view(text)};
  for (char16_t unit : typed.Units()) InputEvents::TypeChar(unit);
}

/// Window coordinates to pixels of the graphics area (they differ on dense displays).
void MovePointer(const TPointerScale& scale, int x, int y) {
  // Without a known window size the position goes through unscaled, which also avoids dividing by
  // zero. Multiplying first keeps the fraction: with 1920 pixels over a window 1280 wide, x = 100
  // becomes 150, while dividing first would leave it at 100.
  if (scale.windowWidth > 0 && scale.windowHeight > 0) {
    x = x * scale.pixelWidth / scale.windowWidth;
    y = y * scale.pixelHeight / scale.windowHeight;
  }
  InputEvents::MovePointer(x, y);
}

}  // namespace

void HandleEvent(const SDL_Event& event, const TPointerScale& scale) {
  switch (event.type) {
    case SDL_QUIT:
      InputEvents::RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          InputEvents::FocusGained();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          InputEvents::FocusLost();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          InputEvents::Minimised();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          InputEvents::Restored();
          break;
        // SDL may send SDL_QUIT as well when the last window closes, so one click can request
        // quitting twice.
        case SDL_WINDOWEVENT_CLOSE:
          InputEvents::RequestQuit();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      const Key key = KeyFromSdl(event.key.keysym.sym);
      // Auto-repeat is filtered from presses only. The control character below is still typed on
      // each repeat, so holding Backspace goes on deleting in a text field.
      if (!event.key.repeat && static_cast<int>(key) != 0) InputEvents::PressKey(key);
      if (const int unit = ControlChar(event.key.keysym.sym)) InputEvents::TypeChar(unit);
      break;
    }
    case SDL_KEYUP: {
      const Key key = KeyFromSdl(event.key.keysym.sym);
      if (static_cast<int>(key) != 0) InputEvents::ReleaseKey(key);
      break;
    }
    case SDL_TEXTINPUT:
      TypeUtf8(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      MovePointer(scale, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // The pointer moves first, so the press is registered at the place the button event reports,
      // even if no motion event came before it.
      MovePointer(scale, event.button.x, event.button.y);
      InputEvents::PressButton(ButtonFromSdl(event.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      MovePointer(scale, event.button.x, event.button.y);
      InputEvents::ReleaseButton(ButtonFromSdl(event.button.button));
      break;
    case SDL_MOUSEWHEEL: {
      // With a flipped ("natural") scroll direction SDL reports the opposite sign, so y = 1
      // becomes -1 and the steps mean the same under either setting.
      const int steps =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      InputEvents::Wheel(steps);
      break;
    }
    default:
      break;
  }
}

}  // namespace gfx
