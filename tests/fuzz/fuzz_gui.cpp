// A screen script from disk, read into its objects and classes, then hovered, pressed,
// released and drawn. Referenced files are looked for beside it and are mostly missing, which
// ends the program as a missing file does.
#include <memory>

#include "app/scripts/gui.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "fuzz_input.h"
#include "platform/core/console.h"
#include "platform/core/failure.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = false;
  if (!ready) {
    ready = true;
    UseDrawBackend(std::make_unique<TNullDrawBackend>());
    Graphics(1024, 768, false);
    bDir = FuzzInput().Folder();
    delta = 1;
    mouse = std::make_shared<TMouse>();
  }
  const String path = FuzzInput().Write("screen.txt", data, size);
  try {
    const auto gui = LoadGui(path, 0);
    for (const bool pressed : {false, true, false}) {
      mouse->x = 20;
      mouse->y = 20;
      mouse->leftPressed = pressed ? 1 : 0;
      gui->update();
      gui->draw();
    }
    gui->VectorMe(5, 5, 0.5f);
    gui->draw();
  } catch (const ProgramExit&) {
  }
  return 0;
}
