#pragma once

#include "platform/core/string.h"
#include "platform/system/files.h"

/// The name of the per-user folder: the product's name.
extern String DataFolder;
/// The per-user folder, ending in "/": home + "/Library/Preferences/." + `DataFolder` + "/".
/// It holds the settings file "Data/Settings.txt" and the player profiles in "Profiles/".
/// It stays empty when the user has no home folder, and then nothing is kept.
extern String MyDocsFolder;

/// The data folder: the "Resources/" folder beside "MacOS" in the executable's path when it
/// holds an entry named "Gfx", else "_Game/" in the working folder. Printed to the console.
String GetAppFolder();
/// Sets `MyDocsFolder` and creates it, its missing parents and its "Data" and "Profiles"
/// folders.
int SetupSystem_Folders();
int GiveDirectoryAccess(const String& folder);
String GetSpecialFolder();
/// The per-user folders, then the settings file.
int InitSystem();
