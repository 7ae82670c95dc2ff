#include "platform/core/console.h"

#include <cstdio>

void Print(const String& text) {
  const std::string line = text.ToUtf8() + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}
