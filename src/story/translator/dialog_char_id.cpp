#include "story/translator/dialog_char_id.h"

#include "framework/core/data_folder.h"
#include "framework/formats/ini_block.h"
#include "framework/formats/ini_file.h"
#include "platform/core/console.h"

void InitDialogCharsIds() {
  const auto sections = LoadIniFile(bDir + "Data/DialogChars.txt");
  for (const auto& section : *sections) {
    auto row = std::make_shared<TDialogCharId>();
    row->Char = section->GetParam("Char");
    row->CharacterId = section->GetParamInt("CharacterId");
    DialogCharsIdsList.AddLast(row);
  }
}

std::shared_ptr<TDialogCharId> GetDialogChar(const String& name) {
  const String wanted = name.Upper().Trim();
  Print("Looking: " + wanted);
  for (const auto& row : DialogCharsIdsList) {
    Print("FIND: " + row->Char);
    if (row->Char.Trim() == wanted) return row;
  }
  return nullptr;
}

int GetDialogCharId(const String& name) {
  const auto row = GetDialogChar(name);
  if (!row) {
    // A name the table lacks must not stop the start: the portrait is left without a
    // character, and the console says which name was missing.
    Print("No character id for dialog name '" + name + "'");
    return 0;
  }
  return row->CharacterId;
}
