// A raster animation file from disk, loaded with its frames (mostly missing, which is reported
// in a recorded message box) and its step lists, then every frame drawn.
#include <memory>

#include "framework/animation/raster_anim.h"
#include "framework/core/data_folder.h"
#include "fuzz_input.h"
#include "platform/core/failure.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/system/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = false;
  if (!ready) {
    ready = true;
    UseDrawBackend(std::make_unique<TNullDrawBackend>());
    Graphics(1024, 768, false);
    SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());
    bDir = FuzzInput().Folder();
  }
  const String path = FuzzInput().Write("anim.txt", data, size);
  TRasterAnim::RasterAnimsList = std::make_shared<TList<TRasterAnim>>();
  try {
    const auto anim = LoadRasterAnim(path);
    if (!anim) std::abort();
    for (const auto& steps : anim->Anims) {
      for (const int frame : steps->Frames) anim->Draw(10, 10, frame);
    }
    anim->Draw(0, 0, -1);
  } catch (const ProgramExit&) {
  }
  return 0;
}
