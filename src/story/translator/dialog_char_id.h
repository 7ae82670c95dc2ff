#pragma once

#include <memory>

#include "platform/core/list.h"
#include "platform/core/string.h"

/// One row of the character table that gives each name of the dialog source its character
/// id. Names are upper-cased, as the ini reader delivers them.
class TDialogCharId {
 public:
  String Char;
  int CharacterId = 0;
};

/// The character table's rows in file order; filled once by InitDialogCharsIds.
inline TList<TDialogCharId> DialogCharsIdsList;

/// Appends one row per section of "Data/DialogChars.txt".
void InitDialogCharsIds();
/// The first row whose name matches the name upper-cased and trimmed, or none.
std::shared_ptr<TDialogCharId> GetDialogChar(const String& name);
/// The id of the row that GetDialogChar finds; 0, named on the console, for a name that no
/// row has.
int GetDialogCharId(const String& name);
