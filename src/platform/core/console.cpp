/*
 * Sends text to standard output by byte count; a line and its end go in one write.
 */
#include "platform/core/console.h"

#include <cstdio>

void Print(const String& text) {
  PrintWithoutLineEnd(text + "\n");
}

void PrintWithoutLineEnd(const String& text) {
  const std::string bytes = text.ToUtf8();
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}
