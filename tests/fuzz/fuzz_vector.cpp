// A vector object folder from disk: the input is cut at its first two "@@" into the node,
// image and animation files, which are loaded, then drawn in every pose and animation.
#include <memory>
#include <string>

#include "framework/vector/vector_anim_draw.h"
#include "framework/vector/vector_obj.h"
#include "fuzz_input.h"
#include "platform/core/failure.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The fuzzer calls this function many times in one process, so the null backend and the graphics
  // are set up on the first call and kept.
  static bool ready = false;
  if (!ready) {
    ready = true;
    UseDrawBackend(std::make_unique<TNullDrawBackend>());
    Graphics(1024, 768, false);
  }
  // The explicit size keeps zero bytes in the input, which need not end in one.
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string parts[3];
  std::size_t from = 0;
  // Only the first two separators cut: "a@@b@@c@@d" gives "a", "b" and "c@@d". Without a
  // separator, `from` moves to the end and the later parts stay empty.
  for (int k = 0; k < 3; ++k) {
    const std::size_t at = k < 2 ? text.find("@@", from) : std::string::npos;
    parts[k] = text.substr(std::min(from, text.size()),
                           at == std::string::npos ? std::string::npos : at - from);
    from = at == std::string::npos ? text.size() : at + 2;
  }
  const TFuzzInput& input = FuzzInput();
  const auto write = [&](const char* name, const std::string& bytes) {
    input.Write(std::string("avo/") + name, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                bytes.size());
  };
  write("Vectors.avo", parts[0]);
  write("Gfxs.avo", parts[1]);
  write("Anims.avo", parts[2]);
  try {
    const auto object = LoadAVO(input.Folder() + "avo", 0);
    // A null object counts as a failure, while a ProgramExit is an accepted way to refuse the
    // input.
    if (!object) std::abort();
    const int poses = std::min(object->States.Count(), 8);
    // With three states k runs from -1 to 3, so an index on either side of the list is tried too;
    // the cap of 8 bounds the time per input.
    for (int k = -1; k <= poses; ++k) DrawAVOState(*object, k, 100, 100);
    const int anims = std::min(object->anims.Count(), 8);
    for (int k = -1; k <= anims; ++k) {
      for (float per : {-0.5f, 0.f, 0.3f, 0.5f, 1.f, 2.f}) {
        object->SetCurrAnimInd(k, per);
        DrawAVODebug(*object, 50, 50);
      }
    }
    for (const auto& anim : object->anims) DrawAVOAnim(*object, anim->name, 0.5f, 10, 10);
    // The edits follow the loops above, which therefore draw the object as loaded.
    object->AddNewState();
    object->RemoveState(0);
    object->CountPoints(0);
    object->Draw();
  } catch (const ProgramExit&) {
  }
  return 0;
}
