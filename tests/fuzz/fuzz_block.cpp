// A block file from disk: read and written back as text, then read and written twice more,
// which must give the same text both times. A first save may still change how a value reads
// (a float in the exponent form reads back as a text); from then on, whatever a tree holds,
// what the game saves of it reads back unchanged.
#include <cstdio>
#include <cstdlib>

#include "framework/formats/block_file.h"
#include "fuzz_input.h"
#include "platform/core/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const String path = FuzzInput().Write("block.txt", data, size);
  try {
    const auto root = LoadBlockFile(path);
    if (!root) std::abort();
    const auto once = ParseBlockText(BlockFileText(*root), "once");
    if (!once) std::abort();
    const String text = BlockFileText(*once);
    const auto again = ParseBlockText(text, "again");
    if (!again) std::abort();
    const String second = BlockFileText(*again);
    if (second != text) {
      const std::string first = text.ToUtf8();
      const std::string then = second.ToUtf8();
      std::fprintf(stderr, "written:\n");
      std::fwrite(first.data(), 1, first.size(), stderr);
      std::fprintf(stderr, "\nread back and written:\n");
      std::fwrite(then.data(), 1, then.size(), stderr);
      std::fprintf(stderr, "\n");
      const auto& a = text.Units();
      const auto& b = second.Units();
      for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const int x = i < a.size() ? a[i] : -1;
        const int y = i < b.size() ? b[i] : -1;
        if (x != y) {
          std::fprintf(stderr, "first difference at unit %zu: %04x, then %04x\n", i, x, y);
          break;
        }
      }
      std::abort();
    }
    GetBFString(root, "a::b::c", 3);
    GetBFInt(root, "DATA::x", -1);
  } catch (const ProgramExit&) {
    // A file the reader refuses ends the program with a message: a sound outcome.
  }
  return 0;
}
