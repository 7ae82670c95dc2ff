#pragma once

#include "platform/core/string.h"

/// The language code, read at start from the data folder's "Local.txt" and trimmed; it names
/// the folder "Local/" + `Lang` + "/" of every localised file.
extern String Lang;
/// The application's title, from the language's "appname.txt": the window's title.
extern String AppTitle;

/// Reads `Lang` from "Local.txt" and `AppTitle` from "local/" + `Lang` + "/appname.txt" in the
/// data folder; both files are required.
void ReadLanguage();
