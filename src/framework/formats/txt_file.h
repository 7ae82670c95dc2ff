#pragma once

#include <memory>
#include <vector>

#include "framework/core/object.h"

/// A text-line file held as its lines, addressed by number from 1. Lines end at line feeds; a
/// carriage return before one stays part of its line. Texts in the player's language come from
/// such files, and a reference "[file|line]" names one line of one file.
class TTxtFile : public TObject {
 public:
  std::vector<String> txt;

  int Lines() const { return static_cast<int>(txt.size()); }
};

using TTxtFilePtr = std::shared_ptr<TTxtFile>;

TTxtFilePtr CreateEmptyTextFile();
/// Reads the file, its path's data-folder markers resolved; a missing file ends the program.
TTxtFilePtr LoadTxtFile(const String& path);
/// Writes each line followed by a line feed, one byte per character when every character
/// fits one byte, else as UTF-16 with a mark.
void SaveTxtFile(const TTxtFile& file, const String& path);
/// Line n from 1, or the empty text outside the file.
String ReadTxtData(const TTxtFile& file, int line);
/// The line that a reference "[file|line]" names, the file found under `folder`; a reference
/// without a line number names line 0, the empty text.
String ReadTextFromFile(const String& reference, const String& folder);
/// The referenced line when the text is a reference "[…]", else the text itself.
String ReadTextData(const String& text);
