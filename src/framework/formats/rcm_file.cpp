#include "framework/formats/rcm_file.h"

#include <algorithm>
#include <filesystem>

#include "framework/text/string_helpers.h"
#include "platform/core/console.h"
#include "platform/system/files.h"

namespace {

// The last piece of a path is its key; an empty path has none.
bool SplitPath(const String& path, std::vector<String>& parts) {
  parts = rozbijTekst(path, "::", "", "");
  return !parts.empty();
}

}  // namespace

int TRCMFile::errorMsg(const String& text) const {
  Print("Napotkano problem : " + text);  // "a problem was met"
  return 0;
}

int TRCMFile::Load(const String& path) {
  _path = path;
  std::error_code error;
  _realPath = String(std::filesystem::absolute(ResolvePath(path).ToUtf8(), error).string());
  if (FileType(path) == FileKind::None) {
    errorMsg("Nie znaleziono pliku : " + path);  // "file not found"
    return 0;
  }
  _txt = LoadText(path);
  if (_txt.IsEmpty()) return 0;
  if (checkTxt()) _grupa = readAll(_txt, "MAINGROUP");
  if (path.Units() == u"data/charakters.dat") printAll();
  return 0;
}

int TRCMFile::checkTxt() {
  if (_txt.EndsWith("}")) _txt += "\n";
  return checkGroups();
}

int TRCMFile::checkGroups() {
  int opening = 0;
  int closing = 0;
  bool quoted = false;
  for (const char16_t c : _txt.Units()) {
    if (quoted) {
      if (c == u'"') quoted = false;
    } else if (c == u'{') {
      ++opening;
    } else if (c == u'}') {
      ++closing;
    } else if (c == u'"') {
      quoted = true;
    }
  }
  if (opening == closing) return 1;
  // "brace error"
  errorMsg("Blad nawiasow klamrowych! \"{\" - " + String::FromInt(opening) + " \"}\" - " +
           String::FromInt(closing));
  return 0;
}

std::shared_ptr<TRCMGroup> TRCMFile::readAll(const String& text, const String& groupName) {
  // Each "{" reads its subgroup from the text after it up to one character before the end of
  // the enclosing text; a subgroup that meets no "}" is read again as part of its parent's
  // body. The levels live on an explicit stack, and the work is bounded by a multiple of the
  // text's length, so no text, however broken, can exhaust the stack or take more than
  // linear time: when the bound is reached the reading stops with what it has.
  const std::u16string& units = text.Units();
  struct Level {
    std::shared_ptr<TRCMGroup> group;
    std::size_t start;
    std::size_t end;
    std::size_t at;
    std::u16string name;
    std::u16string entry;
    bool hasEquals = false;
  };
  auto root = std::make_shared<TRCMGroup>();
  root->_id = groupName;
  std::vector<Level> levels;
  levels.push_back({root, 0, units.size(), 0, {}, {}, false});
  std::size_t budget = 8 * units.size() + 4096;
  const auto resumeParent = [&levels](int position) {
    if (levels.empty()) return;
    levels.back().at += static_cast<std::size_t>(position) + 1;
  };
  while (!levels.empty()) {
    if (budget-- == 0) break;
    Level& level = levels.back();
    if (level.at >= level.end) {
      level.group->_pos = 0;
      levels.pop_back();
      resumeParent(0);
      continue;
    }
    const char16_t c = units[level.at];
    if (c == u'{') {
      auto sub = std::make_shared<TRCMGroup>();
      sub->_id = String(level.name).Trim();
      level.name.clear();
      level.group->_listaGrup.AddLast(sub);
      const std::size_t start = level.at + 1;
      const std::size_t end = std::max(start, level.end - 1);
      levels.push_back({sub, start, end, start, {}, {}, false});
    } else if (c == u'}') {
      const int position = static_cast<int>(level.at - level.start) + 1;
      level.group->_pos = position;
      levels.pop_back();
      resumeParent(position);
    } else if (c == u'\n') {
      if (level.hasEquals) {
        level.group->_listaWpisow.AddLast(readEntry(String(level.entry).Trim()));
        level.name.clear();
        level.entry.clear();
        level.hasEquals = false;
      }
      ++level.at;
    } else {
      if (c == u'=') level.hasEquals = true;
      level.name += c;
      level.entry += c;
      ++level.at;
    }
  }
  return root;
}

String TRCMFile::myTrim(const String& text) const {
  return text.Replace("0", "*").Trim().Replace("*", "0");
}

std::shared_ptr<TRCMEntry> TRCMFile::readEntry(const String& text) const {
  auto entry = std::make_shared<TRCMEntry>();
  const auto pieces = rozbijTekst(text, "=", "", "");
  if (!pieces.empty()) entry->_id = pieces[0].Trim();
  // A line "key =" has no value part: a string entry with no values.
  const String valuePart = pieces.size() > 1 ? pieces[1] : String();
  const String trimmed = valuePart.Trim();
  const char16_t first = trimmed[0];
  entry->_type = (first >= u'0' && first <= u'9') || first == u'-' ? _RCM_number : _RCM_string;
  for (const auto& piece : rozbijTekstQ(valuePart, ",", "", "")) {
    if (entry->_type == _RCM_number) {
      entry->_value.push_back(piece);
    } else {
      entry->_value.push_back(piece.Length() < 3 ? String() : piece.Mid(2, piece.Length() - 3));
    }
  }
  return entry;
}

std::shared_ptr<TRCMGroup> TRCMFile::getGroupSet(const std::vector<String>& parts) {
  auto group = _grupa;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    auto sub = group->getGroup(parts[i]);
    if (!sub) {
      sub = std::make_shared<TRCMGroup>();
      sub->_id = parts[i];
      group->_listaGrup.AddLast(sub);
    }
    group = sub;
  }
  return group;
}

std::shared_ptr<TRCMGroup> TRCMFile::getGroup(const std::vector<String>& parts) const {
  auto group = _grupa;
  for (std::size_t i = 0; group && i + 1 < parts.size(); ++i) group = group->getGroup(parts[i]);
  return group;
}

int TRCMFile::setString(const String& path, const String& value, int index) {
  std::vector<String> parts;
  if (!SplitPath(path, parts)) return 0;
  return getGroupSet(parts)->setStringEntry(parts.back(), value, index);
}

int TRCMFile::setFloat(const String& path, float value, int index) {
  std::vector<String> parts;
  if (!SplitPath(path, parts)) return 0;
  return getGroupSet(parts)->setFloatEntry(parts.back(), value, index);
}

String TRCMFile::getString(const String& path, int index) const {
  std::vector<String> parts;
  if (!SplitPath(path, parts)) return String();
  const auto group = getGroup(parts);
  const auto entry = group ? group->getEntry(parts.back()) : nullptr;
  if (!entry || index < 0 || static_cast<std::size_t>(index) >= entry->_value.size()) {
    return String();
  }
  return entry->_value[static_cast<std::size_t>(index)];
}

float TRCMFile::getFloat(const String& path, int index, int print) const {
  std::vector<String> parts;
  if (!SplitPath(path, parts)) return 0.0f;
  const auto group = getGroup(parts);
  if (print && group) group->showGroup("");
  const auto entry = group ? group->getEntry(parts.back()) : nullptr;
  if (!entry || index < 0 || static_cast<std::size_t>(index) >= entry->_value.size()) {
    return 0.0f;
  }
  return entry->_value[static_cast<std::size_t>(index)].ToFloat();
}

int TRCMFile::printAll() const {
  return _grupa->showGroup("");
}

int TRCMFile::save(const String& path, int plainBytes) {
  String text;
  for (const auto& entry : _grupa->_listaWpisow) text += entry->toTxt() + "\n";
  for (const auto& group : _grupa->_listaGrup) text += group->save("");
  Print(text);
  const String output = text.Trim() + "\n";
  if (plainBytes) {
    SaveString(output, path);
  } else {
    SaveText(output, path);
  }
  return 0;
}

TRCMFilePtr createRCMFile() {
  return std::make_shared<TRCMFile>();
}

TRCMFilePtr loadRCMFile(const String& path) {
  auto file = createRCMFile();
  file->Load(path);
  return file;
}
