#pragma once

#include "platform/core/string.h"

/// Writes the text and a line end to the standard output as UTF-8 and flushes it at once, so
/// that the line is there even when the program is killed right after.
void Print(const String& text);
/// The same without the line end: what is written next continues the line.
void PrintWithoutLineEnd(const String& text);
