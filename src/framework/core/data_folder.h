#pragma once

#include "platform/core/string.h"

/// The data folder, set once at start-up before any file is read; it always ends with "/",
/// so a path relative to the data folder is appended to it directly.
extern String bDir;

/// The path with every "[BDIR]" and then every "[LANG]" replaced by the data folder: both
/// markers stand for it. Nothing else changes.
String ConvertPath(const String& path);
