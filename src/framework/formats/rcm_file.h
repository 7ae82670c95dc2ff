#pragma once

#include <memory>
#include <vector>

#include "framework/core/object.h"
#include "platform/list.h"

/// The two kinds of RCM entry.
inline constexpr int _RCM_string = 0;
inline constexpr int _RCM_number = 1;

/// One entry of an RCM file: a key and its values, all numbers or all strings. Values are
/// kept as their text; a number's text keeps the blanks of its piece.
class TRCMEntry : public TObject {
 public:
  String _id;
  std::vector<String> _value;
  int _type = _RCM_string;

  /// The entry's line without indent and line end.
  String toTxt() const;
  /// Stores the value at the index, growing the values; a negative index stores nothing.
  int setValue(const String& value, int index);
  std::vector<String> createArray(int count) const;
};

/// A group of an RCM file: a name, its entries and its subgroups in order. Names compare
/// without regard to case and the first match wins.
class TRCMGroup : public TObject {
 public:
  String _id;
  /// Set by the reader: the place just past this group's "}" in the text it was read from,
  /// or 0 when that text ended first.
  int _pos = 0;
  TList<TRCMGroup> _listaGrup;    // "group list"
  TList<TRCMEntry> _listaWpisow;  // "entry list"

  ~TRCMGroup() override;
  /// The group's text, its entries before its subgroups.
  String save(const String& indent) const;
  int showGroup(const String& indent) const;
  std::shared_ptr<TRCMGroup> getGroup(const String& name) const;
  std::shared_ptr<TRCMEntry> getEntry(const String& key) const;
  int setStringEntry(const String& key, const String& value, int index);
  int setFloatEntry(const String& key, float value, int index);
  std::shared_ptr<TRCMEntry> _addEntry(const String& key, const String& value, int index);
};

/// A file of the second brace format: groups in braces holding entries "key = values", read
/// and written by "::" paths whose last part is the key. A missing file, an empty one or one
/// whose braces do not balance leaves the tree empty, so every read gives its default.
class TRCMFile : public TObject {
 public:
  std::shared_ptr<TRCMGroup> _grupa = std::make_shared<TRCMGroup>();  // "group": the root
  String _path;
  String _realPath;
  String _txt;

  /// Writes the root's own entries, then its groups; plain bytes when the flag is set.
  int save(const String& path, int plainBytes);
  int Load(const String& path);
  int checkGroups();
  int checkTxt();
  std::shared_ptr<TRCMGroup> readAll(const String& text, const String& groupName);
  String myTrim(const String& text) const;
  std::shared_ptr<TRCMEntry> readEntry(const String& text) const;
  std::shared_ptr<TRCMGroup> getGroupSet(const std::vector<String>& parts);
  int setString(const String& path, const String& value, int index);
  int setFloat(const String& path, float value, int index);
  /// The value's text; the empty text for a missing group, entry or value.
  String getString(const String& path, int index) const;
  /// The value's float reading; 0 for a missing group, entry or value.
  float getFloat(const String& path, int index, int print) const;
  std::shared_ptr<TRCMGroup> getGroup(const std::vector<String>& parts) const;
  int printAll() const;
  int errorMsg(const String& text) const;
};

using TRCMFilePtr = std::shared_ptr<TRCMFile>;

TRCMFilePtr createRCMFile();
TRCMFilePtr loadRCMFile(const String& path);
