#pragma once

#include <SDL2/SDL.h>

namespace gfx {

/// The sizes that map the window's pointer coordinates onto pixels of the graphics area.
struct TPointerScale {
  int pixelWidth = 0, pixelHeight = 0;
  int windowWidth = 0, windowHeight = 0;
};

/// Turns one window event into the input state: keys by their virtual-key numbers, typed
/// text as code units (with backspace, tab, Return and Escape, which text input leaves out),
/// buttons numbered 1 left, 2 right, 3 middle, the wheel, focus, minimising and closing.
void HandleEvent(const SDL_Event& event, const TPointerScale& scale);

}  // namespace gfx
