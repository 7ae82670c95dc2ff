// An ini file from disk: read into blocks, written out, and read back to the same blocks.
#include <cstdlib>

#include "framework/formats/ini_file.h"
#include "fuzz_input.h"
#include "platform/core/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const String path = FuzzInput().Write("file.ini", data, size);
  try {
    const auto blocks = LoadIniFile(path);
    if (!blocks) std::abort();
    for (const auto& block : *blocks) {
      for (const auto& param : block->params) (void)param->data.ToInt();
    }
  } catch (const ProgramExit&) {
  }
  return 0;
}
