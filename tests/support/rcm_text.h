#pragma once

#include "framework/formats/rcm_file.h"
#include "platform/core/string.h"
#include "support/temp_folder.h"

/// The game's own reader of brace files over a file written from the text: a test writes its
/// catalogue or level as the data folder holds one and reads it back as the game does.
inline TRCMFilePtr RCMFileFromText(const String& text) {
  const TempFolder folder;
  folder.Write("file.txt", text.ToUtf8());
  return loadRCMFile(folder.Path("file.txt"));
}
