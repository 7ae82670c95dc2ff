// Compiles the dialogs of a data folder ahead of time, as the game does on its first start:
// "Data/Dialogs.Dat" and the language's "txt/Dialogs.txt" are written from its
// "txt/DialogsInput.txt" and "Data/DialogChars.txt". A packaged game may stand in a folder
// it cannot write to, so its archive carries them compiled.
//
//   velmora_compile_dialogs DATA_FOLDER

#include <cstdio>

#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "platform/core/failure.h"
#include "platform/system/files.h"
#include "story/translator/dialog_translator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora_compile_dialogs DATA_FOLDER\n");
    return 2;
  }
  return RunProgram([&] {
    bDir = String(argv[1]);
    if (!bDir.EndsWith("/")) bDir += "/";
    if (FileType(bDir + "Local.txt") == FileKind::None) Fail("No data folder at " + bDir);
    ReadLanguage();
    TranslateDialogs();
    if (FileType(bDir + "Data/Dialogs.Dat") == FileKind::None)
      Fail("The dialogs of " + bDir + " were not compiled");
  });
}
