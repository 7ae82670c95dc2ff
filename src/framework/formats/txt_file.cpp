/*
 * Loads, saves and looks up numbered lines of text. ReadTextData passes plain text through and
 * sends a bracketed reference to ReadTextFromFile, which loads the named file and picks the line.
 * Nothing is cached here, so each reference with a line number reads its file again.
 */
#include "framework/formats/txt_file.h"

#include <algorithm>

#include "framework/core/data_folder.h"
#include "framework/text/string_helpers.h"
#include "platform/system/files.h"

TTxtFilePtr CreateEmptyTextFile() {
  return std::make_shared<TTxtFile>();
}

TTxtFilePtr LoadTxtFile(const String& path) {
  const String text = LoadText(ConvertPath(path));
  auto file = std::make_shared<TTxtFile>();
  std::u16string line;
  for (const char16_t c : text.Units()) {
    if (c == u'\n') {
      file->txt.emplace_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // Keeps a last line without a line feed; "a\nb" and "a\nb\n" both give two lines.
  if (!line.empty()) file->txt.emplace_back(line);
  return file;
}

void SaveTxtFile(const TTxtFile& file, const String& path) {
  String text;
  for (const auto& line : file.txt) {
    text += line;
    text += "\n";
  }
  SaveText(text, path);
}

String ReadTxtData(const TTxtFile& file, int line) {
  if (line < 1 || line > file.Lines()) return String();
  return file.txt[static_cast<std::size_t>(line - 1)];
}

String ReadTextFromFile(const String& reference, const String& folder) {
  const String inner = reference.Mid(1, std::max(0, reference.Length() - 2));
  const auto pieces = ExplodeText(inner, "|", "", "");
  // Without a line number the reference names no line, and no file needs reading.
  if (pieces.size() < 2) return String();
  // The folder is joined as it is, so it must bring its own closing slash.
  return ReadTxtData(*LoadTxtFile(folder + pieces[0]), pieces[1].ToInt());
}

String ReadTextData(const String& text) {
  if (text.StartsWith("[") && text.EndsWith("]")) return ReadTextFromFile(text, String());
  return text;
}
