#include "platform/system/message_box.h"

#include <SDL.h>

#include "platform/core/console.h"
#include "platform/graphics/graphics.h"

namespace {

class TDesktopMessageBoxes : public TMessageBoxBackend {
 public:
  void Show(const String& title, const String& text, bool serious) override {
    const Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // Over the game's window when there is one; the result does not matter, since the text
    // is on the console already.
    SDL_ShowSimpleMessageBox(flags, title.ToUtf8().c_str(), text.ToUtf8().c_str(),
                             SDL_GL_GetCurrentWindow());
  }
};

std::unique_ptr<TMessageBoxBackend>& Backend() {
  static std::unique_ptr<TMessageBoxBackend> backend;
  return backend;
}

}  // namespace

void Notify(const String& text, bool serious) {
  Print(text);
  auto& backend = Backend();
  if (!backend) backend = std::make_unique<TDesktopMessageBoxes>();
  backend->Show(GetAppTitle(), text, serious);
}

void SetMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend) {
  Backend() = std::move(backend);
}
