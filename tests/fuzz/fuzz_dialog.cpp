// A dialog source from disk, compiled by the dialog translator with the shipped character
// table into the compiled dialog text and its lines.
#include <cstdlib>

#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "fuzz_input.h"
#include "platform/core/failure.h"
#include "story/translator/dialog_char_id.h"
#include "story/translator/dialog_translator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = false;
  if (!ready) {
    ready = true;
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    bDir = String(std::string(source ? source : ".") + "/assets/");
    Lang = "EN";
    DialogCharsIdsList.Clear();
    InitDialogCharsIds();
    bDir = FuzzInput().Folder();
  }
  FuzzInput().Write("Local/EN/txt/DialogsInput.txt", data, size);
  try {
    const auto lines = LoadTransLines();
    const auto dialogs = CompileTransLines(lines);
    WriteTransDialogs(dialogs);
  } catch (const ProgramExit&) {
  }
  return 0;
}
