// A gradient-line file from disk: every gradient read, evaluated, split, mixed and written
// back as text that reads again to as many keys.
#include <cstdlib>

#include "framework/gradient/gradient.h"
#include "fuzz_input.h"
#include "platform/core/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const String path = FuzzInput().Write("lines.txt", data, size);
  try {
    const auto gradients = LoadGradientLines(path);
    for (const auto& gradient : gradients) {
      for (float t : {-1.f, 0.f, 0.25f, 0.5f, 1.f, 3.f}) {
        gradient->GetRGB(t);
        int r = 0, g = 0, b = 0;
        float a = 0;
        gradient->PutSolidToVar(r, g, b, a, t);
      }
      if (GradientFromString(gradient->ToString())->rgb.size() != gradient->rgb.size()) {
        std::abort();
      }
      RandomMixGradients(*gradient, *gradient->Copy());
      gradient->SplitIn(0.5f);
      if (!gradient->rgb.empty()) gradient->DeleteRGB(gradient->rgb.front());
    }
  } catch (const ProgramExit&) {
  }
  return 0;
}
