#pragma once

#include "platform/core/string.h"

/// Developer marker files: entries of a given name in the working folder, tested once at
/// start and never read. A marker flag holds the kind of entry found: 0 none, 1 a file, 2 a
/// folder; every reader tests it for nonzero, so a folder switches a feature on as a file does.
int MarkerFlag(const String& name);

/// "Cheats.txt": the developer keys (the controller's speed key and the screens' cheat keys).
extern int CheatsMode;
